#!/usr/bin/env bash
# tests/run_golden.sh [--update] RIX CASE_DIR: runs one golden case. The case folder is
# copied into a fresh directory, rix runs there with the arguments of `args`
# (one a line; an empty file means no arguments), and standard output, the
# exit status and every expected.* file are compared byte for byte.
#   expected.stdout  console text       expected.status  exit status (default 0)
#   expected.stderr  standard error (not compared when the file is absent)
#   expected.out     the output file: the second positional argument
#   expected.file.NAME  any other file NAME left in the directory
#   expected.gone.NAME  (any content, empty is usual) NAME must not exist
#                       after the run
#   closes.stdout    (any content) rix runs with standard output closed
#   posix-only       the reason why the case can't run on Windows, where it
#                    is then skipped (status 77)
# With RIX_GOLDEN_PLATFORM=windows (the Windows build's tests under Wine) the
# console text, standard error and the output file are text-mode files: each
# line feed of expected.stdout, expected.stderr and expected.out is expected
# as CR LF. A case whose bytes differ there in more than that has
# expected.win.stdout, expected.win.stderr, expected.win.out or
# expected.win.file.NAME, compared as they stand.
# An executable `setup` in the case folder runs in the work directory before
# rix (to make links, say); it is removed before rix runs.
# The private temporary directory must be left empty, whatever the status.
# --update rewrites the case's expected files from what the built rix did
# (standard output always, the others where the case has them or they are
# new: a status other than 0, standard error, the output file), for review
# in the diff like code.
# --both runs the case twice, with rix's shortcuts and without them
# (RIX_NO_SHORTCUTS=1): each run must match the expected files, and the two
# must leave the same files, console text, status and work trace
# (RIX_WORK_TRACE, the work that each line's expansion counted).
set -u
update=0
if [ "${1:-}" = --update ]; then update=1; shift; fi
if [ "${1:-}" = --both ]; then
  shift
  both=$(mktemp -d)
  trap 'chmod -R u+rwx "$both" 2>/dev/null; rm -rf "$both"' EXIT
  fail=0
  RIX_NO_SHORTCUTS= RIX_WORK_TRACE=$both/a.trace GOLDEN_KEEP_RUN=$both/a \
    bash "$0" "$@" || { echo "(with the shortcuts)"; fail=1; }
  RIX_NO_SHORTCUTS=1 RIX_WORK_TRACE=$both/b.trace GOLDEN_KEEP_RUN=$both/b \
    bash "$0" "$@" || { echo "(without the shortcuts)"; fail=1; }
  touch "$both/a.trace" "$both/b.trace"
  if ! cmp -s "$both/a.trace" "$both/b.trace"; then
    echo "--- the work of the lines differs (with, then without the shortcuts):"
    diff "$both/a.trace" "$both/b.trace" | head -20
    fail=1
  fi
  # diff -r compares special files (a device node of the case) by their
  # whole status, times too, which differ between two runs made a second
  # apart: each stands in as a note of its kind and device numbers.
  find "$both/a" "$both/b" \( -type c -o -type b -o -type p -o -type s \) \
    -print | while IFS= read -r special; do
    kind=$(stat -c '%F %t:%T' "$special")
    rm -f "$special" && printf '%s\n' "$kind" >"$special"
  done
  if ! diff -r "$both/a" "$both/b" >"$both/diff" 2>&1; then
    echo "--- the runs differ (with, then without the shortcuts):"
    head -20 "$both/diff"
    fail=1
  fi
  exit $fail
fi
rix=$1
case $rix in */*) rix=$(cd "$(dirname "$rix")" && pwd)/$(basename "$rix") ;; esac
case_dir=$(cd "$2" && pwd)
windows=0
if [ "${RIX_GOLDEN_PLATFORM:-}" = windows ]; then
  windows=1
  if [ -f "$case_dir/posix-only" ]; then
    echo "skipped: posix-only: $(head -n 1 "$case_dir/posix-only")"
    exit 77
  fi
fi
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/run" "$work/tmp"
cp -a "$case_dir"/. "$work/run/"
rm -f "$work/run"/expected.* "$work/run"/closes.stdout "$work/run"/posix-only
cd "$work/run"

args=()
if [ -f "$case_dir/args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done <"$case_dir/args"
fi
rm -f args
[ -x "$case_dir/setup" ] && { "$case_dir/setup" || { echo "setup failed"; exit 1; }; rm -f setup; }

if [ -f "$case_dir/closes.stdout" ]; then
  : >"$work/stdout"
  TMPDIR="$work/tmp" "$rix" "${args[@]}" >&- 2>"$work/stderr" </dev/null
else
  TMPDIR="$work/tmp" "$rix" "${args[@]}" >"$work/stdout" 2>"$work/stderr" </dev/null
fi
status=$?

fail=0
# The file that holds what is expected of a text of rix (stdout, stderr,
# out, file.NAME) on this platform.
expected_text() {  # kind
  local win=$case_dir/expected.win.$1
  if [ $windows = 1 ] && [ -f "$win" ]; then
    echo "$win"
  elif [ $windows = 1 ] && [ "${1#file.}" = "$1" ]; then
    perl -pe 's/\n/\r\n/' "$case_dir/expected.$1" >"$work/expected.$1"
    echo "$work/expected.$1"
  else
    echo "$case_dir/expected.$1"
  fi
}
compare() {  # expected actual what
  if [ $update = 1 ]; then
    if ! cmp -s "$1" "$2"; then
      cp "$2" "$1" && echo "updated ${1##*/}"
    fi
    return
  fi
  if ! cmp -s "$1" "$2"; then
    echo "--- $3 differs (expected, then actual):"
    od -c "$1" | head -40
    echo "..."
    od -c "$2" 2>/dev/null | head -40
    fail=1
  fi
}
want_status=0
[ -f "$case_dir/expected.status" ] && want_status=$(tr -d ' \n' <"$case_dir/expected.status")
if [ $update = 1 ]; then
  if [ "$status" != "$want_status" ]; then
    echo "$status" >"$case_dir/expected.status" && echo "updated expected.status"
  fi
  [ -f "$case_dir/expected.stdout" ] || : >"$case_dir/expected.stdout"
  [ -s "$work/stderr" ] && [ ! -f "$case_dir/expected.stderr" ] &&
    : >"$case_dir/expected.stderr"
  if [ ! -f "$case_dir/expected.out" ]; then
    positional=()
    for a in "${args[@]}"; do
      case "$a" in -*) ;; *) positional+=("$a") ;; esac
    done
    [ "${#positional[@]}" -ge 2 ] && [ -f "${positional[1]}" ] &&
      : >"$case_dir/expected.out"
  fi
elif [ "$status" != "$want_status" ]; then
  echo "--- exit status $status, expected $want_status"; fail=1
fi
if [ -f "$case_dir/expected.stdout" ]; then
  compare "$(expected_text stdout)" "$work/stdout" "standard output"
fi
if [ -f "$case_dir/expected.stderr" ]; then
  compare "$(expected_text stderr)" "$work/stderr" "standard error"
elif [ -s "$work/stderr" ]; then
  cat "$work/stderr" >&2  # shown, as before the runner caught it
fi
if [ -f "$case_dir/expected.out" ]; then
  positional=()
  for a in "${args[@]}"; do
    case "$a" in -*) ;; *) positional+=("$a") ;; esac
  done
  if [ "${#positional[@]}" -lt 2 ]; then
    echo "--- expected.out given but args name no output file"; fail=1
  else
    compare "$(expected_text out)" "${positional[1]}" "output file ${positional[1]}"
  fi
fi
for f in "$case_dir"/expected.file.*; do
  [ -e "$f" ] || continue
  name=${f##*/expected.file.}
  compare "$(expected_text "file.$name")" "$name" "file $name"
done
for f in "$case_dir"/expected.gone.*; do
  [ -e "$f" ] || continue
  name=${f##*/expected.gone.}
  if [ -e "$name" ] || [ -L "$name" ]; then
    echo "--- file $name exists, expected it gone"; fail=1
  fi
done
if [ $update = 0 ] && [ -n "$(ls -A "$work/tmp")" ]; then
  echo "--- temporary files left behind:"; ls -AR "$work/tmp"; fail=1
fi
if [ -n "${GOLDEN_KEEP_RUN:-}" ]; then
  mkdir -p "$GOLDEN_KEEP_RUN"
  cp -a "$work/run" "$GOLDEN_KEEP_RUN/files"
  cp "$work/stdout" "$work/stderr" "$GOLDEN_KEEP_RUN/"
  echo "$status" >"$GOLDEN_KEEP_RUN/status"
fi
exit $fail
