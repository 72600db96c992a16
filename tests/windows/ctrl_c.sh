#!/bin/sh
# tests/windows/ctrl_c.sh RIX PREFIX: Ctrl-C stops a run of the Windows build as
# SIGINT stops one on POSIX. RIX runs rix.exe under Wine, which turns the
# SIGINT sent to it into the console's Ctrl-C event. While a block's command
# runs, the event must end the command, remove the private temporary folder
# and the unfinished output file, and end rix with 0xC000013A (Wine passes
# on its low byte, 58). PREFIX is the Wine prefix, which holds the folder
# that Windows names the user's temporary folder (Wine sets TMP and TEMP).
set -u
rix=$1 prefix=$2
temp=$(ls -d "$prefix"/drive_c/users/*/Temp | grep -v /Public/ | head -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
before=$(ls "$temp" 2>/dev/null)
# A command that runs for minutes unless stopped.
printf 'a\n%%conv for /L %%i in (1,1,1000000000) do @rem\nx\n%%endc\nb\n' \
  >main.asm
"$rix" main.asm out.asm >console 2>&1 &
pid=$!
# Until the command runs; then the run's private folder is the new one.
for _ in $(seq 300); do
  grep -q Exec: console && break
  sleep 0.1
done
made=$(ls "$temp" | grep -vxF "$before")
sleep 1
kill -INT $pid
wait $pid
status=$?
fail=0
[ $status = 58 ] || { echo "exit status $status, expected 58"; fail=1; }
[ ! -e out.asm ] || { echo "the unfinished out.asm is left"; fail=1; }
[ -n "$made" ] || { echo "no private folder found in $temp"; fail=1; }
for name in $made; do
  [ ! -e "$temp/$name" ] || { echo "$temp/$name is left"; fail=1; }
done
[ $fail = 0 ] || cat console
exit $fail
