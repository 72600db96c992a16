#!/usr/bin/env bash
# tests/examples/check_example.sh RIX DIR nasm|gas: preprocesses an example
# with rix, compares the text with DIR/hello.expected, then assembles, links
# and runs it and compares what it prints with DIR/run.expected. Exits 77
# (skipped) when the assembler is missing.
set -eu
rix=$1 dir=$2 kind=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$dir"/. "$work/"
cd "$work"
case $kind in
  nasm) src=hello.asm; command -v nasm >/dev/null || { echo "skipped: nasm is not installed"; exit 77; } ;;
  gas) src=hello.S; command -v as >/dev/null || { echo "skipped: as is not installed"; exit 77; } ;;
esac
"$rix" "$src" hello.out -h
cmp hello.out hello.expected || { echo "rix output differs:"; diff hello.out hello.expected; exit 1; }
case $kind in
  nasm) nasm -f elf64 hello.out -o hello.o ;;
  gas) tr -d '\032' <hello.out >hello.s && as hello.s -o hello.o ;;
esac
ld hello.o -o hello
./hello >run.out
cmp run.out run.expected || { echo "program output differs:"; diff run.out run.expected; exit 1; }
