#!/usr/bin/env bash
# tests/cppwarn/check_clean.sh RIX ROOT: the README tour and the bundled
# examples read the same to rix and to cpp, so --warn=cpp must find nothing
# in them: each tour folder runs as its golden case with --warn=cpp added,
# and each example gives its expected output with an empty console.
set -u
rix=$1 root=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for case_dir in "$root"/examples/tour/*/; do
  name=$(basename "$case_dir")
  cp -a "$case_dir" "$work/$name"
  printf '%s\n' --warn=cpp >>"$work/$name/args"
  bash "$here/../run_golden.sh" "$rix" "$work/$name" || { echo "tour/$name warns"; fail=1; }
done
for example in nasm/hello.asm gas/hello.S; do
  dir=$work/example-${example%%/*}
  cp -a "$root/examples/${example%%/*}" "$dir"
  (cd "$dir" && "$rix" "${example#*/}" hello.out -h --warn=cpp >console 2>&1)
  if [ -s "$dir/console" ] || ! cmp -s "$dir/hello.out" "$dir/hello.expected"; then
    echo "examples/$example warns or differs:"; cat "$dir/console"; fail=1
  fi
done
exit $fail
