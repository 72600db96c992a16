#!/usr/bin/env bash
# tests/diff/corpus.sh RIX: the differential check over the fuzz inputs: the
# seeds of fuzz/make_corpus and every file of fuzz/regressions, each run by
# the real binary as fuzz_rix runs it (fuzz/replay: main.asm, a.inc, b.inc,
# the option set by its size), once with rix's shortcuts and once without
# (RIX_NO_SHORTCUTS=1). Status, console text, standard error, every file
# left and the work trace (RIX_WORK_TRACE) must agree.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
rix=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
"$root/fuzz/make_corpus" "$work/seeds" >/dev/null
cp "$root"/fuzz/regressions/* "$work/seeds/"
rm -f "$work/seeds/README"
fail=0 count=0
for input in "$work"/seeds/*; do
  count=$((count + 1))
  rm -rf "$work/template" && mkdir "$work/template"
  python3 - "$input" "$work/template" >"$work/args" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
d = sys.argv[2]
nl = data.find(b'\n')
first_end = len(data) if nl < 0 else nl
open(d + '/main.asm', 'wb').write(data)
open(d + '/a.inc', 'wb').write(data[first_end + 1:] if nl >= 0 else b'')
open(d + '/b.inc', 'wb').write(data[:first_end])
args = ['main.asm']
if (len(data) // 5) % 2 == 0:
    args.append('out.asm')
args += [[], ['-g'], ['-g', '-g'], ['-m'], ['-M']][len(data) % 5]
args.append('-i.')
last = data.rstrip(b'\n').rsplit(b'\n', 1)[-1]
words = [w for w in last.replace(b'\0', b' ').split(b' ') if w][:4]
args += ['-d' + w.decode('latin-1') for w in words]
sys.stdout.buffer.write(b''.join(a.encode('latin-1') + b'\0' for a in args))
PY
  for mode in a b; do
    dir=$work/run
    rm -rf "$dir" && cp -a "$work/template" "$dir" && mkdir "$dir/tmp"
    no_shortcuts=
    [ $mode = b ] && no_shortcuts=1
    (cd "$dir" && xargs -0 -a "$work/args" env TMPDIR="$dir/tmp" \
       RIX_NO_SHORTCUTS=$no_shortcuts RIX_WORK_TRACE="$work/trace.$mode" \
       timeout 60 "$rix" >"$work/stdout.$mode" 2>"$work/stderr.$mode" </dev/null
     echo $? >"$work/status.$mode")
    touch "$work/trace.$mode"
    rm -rf "$dir/tmp"
    rm -rf "$work/files.$mode" && mv "$dir" "$work/files.$mode"
  done
  for what in stdout stderr status trace; do
    if ! cmp -s "$work/$what.a" "$work/$what.b"; then
      echo "--- ${input##*/}: the $what differs with and without the shortcuts"
      fail=1
    fi
  done
  if ! diff -r "$work/files.a" "$work/files.b" >/dev/null 2>&1; then
    echo "--- ${input##*/}: the files left differ with and without the shortcuts"
    fail=1
  fi
  rm -f "$work"/trace.?
done
echo "$count inputs run both ways"
exit $fail
