#!/usr/bin/env bash
# tests/markers/check_markers.sh RIX KIND: preprocesses a source whose lines
# and include hold statements the assembler rejects, with --line-markers=KIND
# (gas or nasm), assembles the output, and checks that every message names
# the source file and line the statement was written on: in the include,
# after it, after a skipped #if section, in and after a line split at
# backslashes, in a conversion block's output, on a joined line (named by
# its first physical line) and after it, in includes whose names hold ';'
# or '%', and in both pieces of a line too long for one read. Then every
# kind of name nasm or gas must be told (blanks, quotes, backslashes, '%'
# forms, control and high bytes), and a marker and a gnu diagnostic past
# line 65,535. Exits 77 when the assembler is missing.
set -u
export LC_ALL=C  # names hold bytes that are no characters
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
bad\
op_m15 eax
bad_m17 eax
// a comment \
swallowed by it
bad_m20 eax
#include "semi;colon.inc"
#include "pct%1.inc"
#include "env%!x.inc"
bad_m24 eax
SRC
# A physical line too long for one read comes in two pieces, both on its
# line.
{ printf 'bad_m25 1'; printf ',1%.0s' $(seq 800); echo; echo 'bad_m26 eax'; } \
  >>main.src
for name in 'semi;colon.inc' 'pct%1.inc' 'env%!x.inc'; do
  echo 'bad_s1 eax' >"$name"
done
want='inc dir/part.inc:2
main.src:2
main.src:8
main.src:9
main.src:9
main.src:10
main.src:11
main.src:14
main.src:15
main.src:17
main.src:20
semi;colon.inc:1
pct%1.inc:1
env%!x.inc:1
main.src:24
main.src:25
main.src:25
main.src:26'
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

# assemble FILE: runs the assembler on FILE into asm.log; prints each
# message as NAME:LINE, and "warning" for each nasm warning.
assemble() {
  if [ "$kind" = gas ]; then
    as "$1" -o out.o >asm.log 2>&1
    sed -n 's/^\(.*\):\([0-9]*\): Error: .*/\1:\2/p' asm.log
  else
    nasm -f elf64 "$1" -o out.o >asm.log 2>&1
    sed -n -e 's/^\(.*\):\([0-9]*\): error: .*/\1:\2/p' \
      -e 's/.*: warning: .*/warning/p' asm.log
  fi
}

# Each name as the main file, with its bad line on line 2: the one message
# must name it. The names nasm cannot be told come back with '?' for the
# control bytes it refuses: SHOWN is what it names then.
check_name() {  # NAME [SHOWN]
  local name=$1 shown=${2:-$1}
  rm -rf names && mkdir names && cd names
  printf 'nop\nbad_n eax\n' >"$name"
  "$rix" "$name" out.s -h "--line-markers=$kind" --no-eof-mark >rix.log
  local got
  got=$(assemble out.s)
  if [ "$got" != "$shown:2" ]; then
    echo "--- name $(printf %q "$name"): expected then got:"
    printf '%q\n' "$shown:2" "$got"
    cat out.s asm.log
    cd ..; exit 1
  fi
  cd ..
}
for name in plain.asm 'a b.asm' ' lead.asm' 'trail.asm ' 'two  blanks.asm' \
  $'tab\there.asm' 'semi;colon.asm' 'pct%1.asm' 'pct%%.asm' 'pct%{1}.asm' \
  'env%!x.asm' 'pct%.asm' 'dq"x.asm' "sq'x.asm" 'bq`x.asm' "'sq.asm'" \
  'back\slash.asm' 'trail\' $'ctl\001x.asm' $'esc\033x.asm' \
  $'del\177x.asm' $'high\351x.asm' $'ctl\001 back\\slash.asm' \
  $'ctl\037;x.asm'; do
  shown=$name
  [ "$kind" = nasm ] && [ "$name" = $'ctl\037;x.asm' ] && shown='ctl?;x.asm'
  check_name "$name" "$shown"
done
echo "$assembler reads back every name"

# Past 65,535 lines: an include at line 68,000 and the lines after it, and
# a gnu diagnostic on line 70,001 as make and vim read it.
awk 'BEGIN { for (i = 1; i <= 70002; i++) {
  line = "nop"
  if (i == 68000) line = "#include \"inc.src\""
  if (i == 68001) line = "bad_b1 eax"
  if (i == 70001) line = "#error past the 16 bits"
  if (i == 70002) line = "bad_b2 eax"
  print line } }' >big.src
echo 'bad_i1 eax' >inc.src
"$rix" big.src big.s -h "--line-markers=$kind" --no-eof-mark \
  --diagnostics=gnu 2>rix.err >rix.log
got=$(sed -n 's/^\([^:]*\):\([0-9]*\): error: .*/\1:\2/p' rix.err)
if [ "$got" != big.src:70001 ]; then
  echo "--- rix names $got"; cat rix.err; exit 1
fi
got=$(assemble big.s | tr '\n' ' ')
if [ "$got" != "inc.src:1 big.src:68001 big.src:70002 " ]; then
  echo "--- past 65,535 the $assembler messages name: $got"
  grep -v '^nop$' big.s; cat asm.log; exit 1
fi
echo "$assembler and rix name lines past 65,535"
