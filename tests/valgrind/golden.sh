#!/usr/bin/env bash
# tests/valgrind/golden.sh VALGRIND RIX TESTS_DIR: runs every golden case
# (and each folder of the README's tour) through run_golden.sh with rix
# under valgrind memcheck, and rix on every example source; any memcheck
# error or definite or indirect leak makes rix end with status 99, which
# fails the case.
set -u
valgrind=$1
rix=$(realpath "$2")
tests=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wrapper=$work/rix-under-valgrind
cat >"$wrapper" <<WRAP
#!/bin/sh
exec "$valgrind" -q --error-exitcode=99 --leak-check=full \
     --errors-for-leak-kinds=definite,indirect "$rix" "\$@"
WRAP
chmod +x "$wrapper"

passed=0
failed=0
for case_dir in "$tests"/golden/*/ "$tests"/../examples/tour/*/; do
  [ -d "$case_dir" ] || continue
  if bash "$tests/run_golden.sh" "$wrapper" "${case_dir%/}" >"$work/log" 2>&1
  then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "--- ${case_dir%/} under valgrind:"
    cat "$work/log"
  fi
done
while IFS= read -r -d '' source; do
  mkdir -p "$work/example"
  (cd "$(dirname "$source")" &&
   TMPDIR="$work/example" "$wrapper" "$source" "$work/example.out" -h \
     >"$work/log" 2>&1)
  status=$?
  if [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    echo "--- $source under valgrind: status $status"
    cat "$work/log"
  else
    passed=$((passed + 1))
  fi
done < <(find "$tests/../examples" -type f \( -name '*.asm' -o -name '*.S' \) \
         -print0)
echo "valgrind: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
