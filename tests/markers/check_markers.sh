#!/usr/bin/env bash
# tests/markers/check_markers.sh RIX KIND: preprocesses a source whose lines
# and include hold statements the assembler rejects, with --line-markers=KIND
# (gas or nasm), assembles the output, and checks that every message names
# the source file and line the statement was written on: in the include,
# after it, after a skipped #if section, in and after a line split at
# backslashes, and in a conversion block's output. Exits 77 when the
# assembler is missing.
set -u
rix=$1 kind=$2
case $kind in
  gas) assembler=as ;;
  nasm) assembler=nasm ;;
  *) echo "unknown kind $kind"; exit 2 ;;
esac
command -v "$assembler" >/dev/null || { echo "skipped: no $assembler"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir 'inc dir'
# Each bad_N stands on the line the assembler must name.
cat >'inc dir/part.inc' <<'SRC'
// the include's first line is a comment
bad_i2 eax
SRC
cat >main.src <<'SRC'
#include "inc dir/part.inc"
bad_m2 eax
#if 0
never
#endif
/* a comment
   over two lines */
bad_m8 eax
nop\bad_m9 eax\bad_m9 eax
bad_m10 eax
%conv cat
bad_m11 eax
%endc
bad_m14 eax
SRC
want='inc dir/part.inc:2
main.src:2
main.src:8
main.src:9
main.src:9
main.src:10
main.src:11
main.src:14'
if ! "$rix" main.src out.s -h "--line-markers=$kind" --no-eof-mark >rix.log; then
  cat rix.log; exit 1
fi
if [ "$kind" = gas ]; then
  as out.s -o out.o >asm.log 2>&1
  got=$(sed -n 's/^\(.*\):\([0-9]*\): Error: .*/\1:\2/p' asm.log)
else
  nasm -f elf64 out.s -o out.o >asm.log 2>&1
  got=$(sed -n 's/^\(.*\):\([0-9]*\): error: .*/\1:\2/p' asm.log)
fi
if [ "$got" != "$want" ]; then
  echo "--- the $assembler messages name, expected then got:"
  echo "$want"; echo "..."; echo "$got"
  echo "--- output:"; cat out.s; echo "--- $assembler:"; cat asm.log
  exit 1
fi
echo "$assembler names the source lines"
