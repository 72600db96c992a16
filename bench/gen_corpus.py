#!/usr/bin/env python3
# bench/gen_corpus.py: writes the benchmark corpora, the same bytes for the
# same arguments on any machine. Only the part of the source language on
# which rix and GNU cpp agree is used: no apostrophes, backslashes, '$' or
# '#' in text, no pp-number traps such as 0x1E+K, calls with exact counts.
"""Usage: gen_corpus.py [--lines N] [--macros M] [--seed S] OUTDIR

Writes three corpora, each a folder with main.asm (N lines) and include
files, to be preprocessed from inside that folder:
  OUTDIR/macro   M macros defined in random name order
  OUTDIR/sorted  the same main.asm, the macros defined in sorted name order
  OUTDIR/plain   the same kinds of text lines, no directives and no macros
  OUTDIR/include plain text lines with an include every 100 lines, each the
                 head of a chain of 15 nested include files
  OUTDIR/small   1,000 files of 50 plain lines, to be run one after another
  OUTDIR/real    text shaped like hand-written sources: see write_real_corpus
"""

import argparse
import os
import random
import sys

REGISTERS = ["ax", "bx", "cx", "dx", "si", "di", "bp", "eax", "ebx", "ecx",
             "edx", "esi", "edi", "r8", "r9", "r10", "r11", "r12"]
OPS2 = ["mov", "add", "sub", "cmp", "and", "or", "xor", "test"]
OPS1 = ["push", "pop", "inc", "dec", "neg", "not"]
JUMPS = ["jmp", "je", "jne", "jb", "jae", "call", "loop"]
WORDS = ["load", "the", "counter", "next", "entry", "save", "flags", "loop",
         "until", "done", "table", "index", "clear", "carry", "stack",
         "frame", "check", "bounds", "value", "buffer", "copy", "byte",
         "word", "skip", "header", "retry", "slot", "mask", "state", "end"]
NAME_CHARS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"
DEFS_FILES = 4
SECTION_MAX = 24  # lines of the longest conditional section
CHAIN_FILES = 15  # include files in each chain, each opening the next
CHAIN_EVERY = 100  # lines of main.asm between the chains
SMALL_FILES = 1000  # files of the small corpus
SMALL_LINES = 50  # lines of each


class Rng:
    """Choices built on random(), whose sequence Python keeps stable."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def below(self, n):
        return int(self.r.random() * n)

    def pick(self, items):
        return items[int(self.r.random() * len(items))]

    def chance(self, p):
        return self.r.random() < p


class Macros:
    """The macro set: names by kind, and their definition lines."""

    def __init__(self, rng, count):
        self.consts, self.regs, self.funcs = [], [], []
        self.value, self.arity, self.defs = {}, {}, []
        taken = set()
        for _ in range(count):
            name = self.new_name(rng, taken)
            roll = rng.below(10)
            if roll < 6:
                self.add_const(rng, name)
            elif roll < 8:
                reg = rng.pick(REGISTERS)
                self.regs.append(name)
                self.defs.append("#define %s %s" % (name, reg))
            else:
                self.add_func(rng, name)
        # Names that are never defined, for the false side of conditionals.
        self.undefined = []
        while len(self.undefined) < 64:
            name = "NO" + self.new_name(rng, taken)
            if name not in taken:
                taken.add(name)
                self.undefined.append(name)

    @staticmethod
    def new_name(rng, taken):
        while True:
            length = 4 + rng.below(9)
            name = rng.pick(NAME_CHARS[:26]) + "".join(
                rng.pick(NAME_CHARS) for _ in range(length - 1))
            if name not in taken:
                taken.add(name)
                return name

    def add_const(self, rng, name):
        if self.consts and rng.chance(0.3):
            # A body that uses an earlier constant: expansion goes two deep.
            base = rng.pick(self.consts)
            step = 1 + rng.below(64)
            if self.value[base] + step < 16000:
                self.consts.append(name)
                self.value[name] = self.value[base] + step
                self.defs.append("#define %s (%s + %d)" % (name, base, step))
                return
        value = rng.below(4096)
        body = ("0x%X" % value) if rng.chance(0.4) else str(value)
        self.consts.append(name)
        self.value[name] = value
        self.defs.append("#define %s %s" % (name, body))

    def add_func(self, rng, name):
        arity = 1 + rng.below(3)
        if arity == 1:
            params, body = "p", "%s p" % rng.pick(OPS1)
        elif arity == 2:
            params, body = "dst, src", "%s dst, src" % rng.pick(OPS2)
        else:
            params, body = "dst, base, off", "lea dst, [base + off]"
        self.funcs.append(name)
        self.arity[name] = arity
        self.defs.append("#define %s(%s) %s" % (name, params, body))


class Writer:
    """Builds main.asm for the macro corpora (macros set) or plain text."""

    def __init__(self, rng, macros, plain):
        self.rng, self.m, self.plain = rng, macros, plain
        self.lines, self.labels = [], 0

    def reg(self):
        if self.plain or self.rng.chance(0.3):
            return self.rng.pick(REGISTERS)
        return self.rng.pick(self.m.regs)

    def const(self):
        if self.plain or self.rng.chance(0.25):
            return str(self.rng.below(1000))
        return self.rng.pick(self.m.consts)

    def words(self, n):
        return " ".join(self.rng.pick(WORDS) for _ in range(n))

    def label(self):
        self.labels += 1
        return "L%d" % self.labels

    def call(self):
        if self.plain:
            name = None
            arity = 1 + self.rng.below(3)
        else:
            name = self.rng.pick(self.m.funcs)
            arity = self.m.arity[name]
        args = [self.reg()] + [self.const() if i == 2 else self.reg()
                               for i in range(1, arity)]
        if name is None:
            # What such a call would have expanded to.
            forms = {1: "%s {0}" % self.rng.pick(OPS1),
                     2: "%s {0}, {1}" % self.rng.pick(OPS2),
                     3: "lea {0}, [{1} + {2}]"}
            return "\t" + forms[arity].format(*args)
        return "\t%s(%s)" % (name, ",".join(args))

    def comment(self):
        # Most assembler lines carry a remark.
        if self.rng.chance(0.8):
            return "\t\t; " + self.words(2 + self.rng.below(5))
        return ""

    def text_line(self):
        r, roll = self.rng, self.rng.below(100)
        if roll < 26:
            return "\t%s\t%s, %s%s" % (r.pick(OPS2), self.reg(), self.const(),
                                      self.comment())
        if roll < 34:
            return "\t%s\t%s, [%s + %s]%s" % (r.pick(OPS2), self.reg(),
                                             self.reg(), self.const(),
                                             self.comment())
        if roll < 46:
            return self.call() + self.comment()
        if roll < 56:
            return "\t%s\t%s, %s\t\t; %s" % (r.pick(OPS2), self.reg(),
                                            self.reg(), self.words(3))
        if roll < 62:
            return "%s:\t%s\t%s%s" % (self.label(), r.pick(OPS1), self.reg(),
                                      self.comment())
        if roll < 67:
            return "\t%s\tL%d%s" % (r.pick(JUMPS), 1 + r.below(self.labels + 1),
                                    self.comment())
        if roll < 72:
            return "\tdw\t%s, %s, %s" % (self.const(), self.const(),
                                         self.const())
        if roll < 76:
            return '\tdb\t"%s", 0' % self.words(3)
        if roll < 81:
            return "\t%s\t%s\t// %s" % (r.pick(OPS1), self.reg(),
                                        self.words(4))
        if roll < 85:
            return "\t%s\t%s, %s\t/* %s */" % (r.pick(OPS2), self.reg(),
                                              self.const(), self.words(3))
        if roll < 90:
            return "; %s %s" % (self.words(4), self.const())
        if roll < 93:
            return "// %s" % self.words(6)
        return ""

    def emit(self, line):
        self.lines.append(line)

    def block_comment(self):
        self.emit("/* %s" % self.words(4))
        self.emit("   %s" % self.words(5))
        self.emit("   %s */" % self.words(3))

    def condition(self):
        r, m = self.rng, self.m
        roll = r.below(5)
        if roll == 0:
            return "#ifdef %s" % r.pick(m.consts + m.regs)
        if roll == 1:
            return "#ifndef %s" % r.pick(m.undefined)
        if roll == 2:
            return "#ifdef %s" % r.pick(m.undefined)
        name = r.pick(m.consts)
        if roll == 3:
            return "#if defined(%s) && %s > %d" % (name, name, r.below(4096))
        return "#if %s %% 3 == %d || defined %s" % (name, r.below(3),
                                                    r.pick(m.undefined))

    def section(self, depth):
        self.emit(self.condition())
        for _ in range(1 + self.rng.below(4)):
            self.emit(self.text_line())
        if depth == 0 and self.rng.chance(0.2):
            self.section(1)
        if self.rng.chance(0.6):
            self.emit("#else")
            for _ in range(1 + self.rng.below(3)):
                self.emit(self.text_line())
        self.emit("#endif")

    def local_macro(self):
        name = "tmp_%d" % self.labels
        self.emit("#define %s %s" % (name, self.const()))
        self.emit("\tmov\t%s, %s" % (self.reg(), name))
        self.emit("#undef %s" % name)

    def body(self, count):
        # A construct starts only where it fits whole, so that the file ends
        # with every conditional closed and no comment open.
        r = self.rng
        while len(self.lines) < count:
            room = count - len(self.lines)
            roll = r.below(1000)
            if room < SECTION_MAX or self.plain or roll >= 30:
                if roll < 8 and room >= 3:
                    self.block_comment()
                else:
                    self.emit(self.text_line())
            elif roll < 26:
                self.section(0)
            elif roll < 29:
                self.local_macro()
            else:
                self.emit('#include "common.inc"')


def write_lines(path, lines):
    with open(path, "w", newline="\n") as f:
        f.write("\n".join(lines))
        f.write("\n")


def write_macro_corpus(folder, defs, main_lines, common):
    os.makedirs(folder, exist_ok=True)
    per_file = (len(defs) + DEFS_FILES - 1) // DEFS_FILES
    head = ["; generated benchmark source: rix bench/gen_corpus.py"]
    for i in range(DEFS_FILES):
        part = defs[i * per_file:(i + 1) * per_file]
        write_lines(os.path.join(folder, "defs%d.inc" % i),
                    ["// macro definitions, part %d" % i] + part)
        head.append('#include "defs%d.inc"' % i)
    write_lines(os.path.join(folder, "common.inc"), common)
    write_lines(os.path.join(folder, "main.asm"),
                head + main_lines)


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--lines", type=int, default=1000000)
    parser.add_argument("--macros", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("outdir")
    args = parser.parse_args()
    if args.lines < 10 or args.macros < 10:
        sys.exit("gen_corpus.py: --lines and --macros must be 10 or more")

    rng = Rng(args.seed)
    macros = Macros(rng, args.macros)
    common_writer = Writer(rng, macros, False)
    for _ in range(12):
        common_writer.emit(common_writer.text_line())
    main_writer = Writer(rng, macros, False)
    main_writer.body(args.lines - DEFS_FILES - 1)
    write_macro_corpus(os.path.join(args.outdir, "macro"), macros.defs,
                       main_writer.lines, common_writer.lines)
    write_macro_corpus(os.path.join(args.outdir, "sorted"),
                       sorted(macros.defs, key=lambda d: d.split()[1]
                              .split("(")[0].encode()),
                       main_writer.lines, common_writer.lines)

    plain = Writer(Rng(args.seed + 1), None, True)
    plain.body(args.lines)
    os.makedirs(os.path.join(args.outdir, "plain"), exist_ok=True)
    write_lines(os.path.join(args.outdir, "plain", "main.asm"), plain.lines)
    write_include_corpus(os.path.join(args.outdir, "include"),
                         Rng(args.seed + 2), args.lines)
    write_small_corpus(os.path.join(args.outdir, "small"), Rng(args.seed + 3))
    write_real_corpus(os.path.join(args.outdir, "real"), Rng(args.seed + 4),
                      args.lines)


def write_include_corpus(folder, rng, count):
    # Opening and closing files dominates here: each chain opens 15 files
    # of three lines, one inside the other, as deep as rix allows.
    os.makedirs(folder, exist_ok=True)
    text = Writer(rng, None, True)
    for i in range(1, CHAIN_FILES + 1):
        lines = [text.text_line() or "\tnop", "; chain file %d" % i]
        if i < CHAIN_FILES:
            lines.append('#include "chain%02d.inc"' % (i + 1))
        write_lines(os.path.join(folder, "chain%02d.inc" % i), lines)
    main_lines = []
    while len(main_lines) < count:
        if len(main_lines) % CHAIN_EVERY == CHAIN_EVERY - 1:
            main_lines.append('#include "chain01.inc"')
        else:
            main_lines.append(text.text_line())
    write_lines(os.path.join(folder, "main.asm"), main_lines)


def write_small_corpus(folder, rng):
    # A build runs the preprocessor once per source file: this measures
    # what a run costs before and after the text itself.
    os.makedirs(folder, exist_ok=True)
    text = Writer(rng, None, True)
    for i in range(SMALL_FILES):
        text.lines = []
        text.body(SMALL_LINES)
        write_lines(os.path.join(folder, "f%04d.asm" % i), text.lines)


class RealWriter:
    """Sources shaped like hand-written ones: a header of constants and
    structure offsets, a header of macros with parameters, one header per
    module, procedures with a banner comment, local labels after #pragma
    local, debug-only sections, and data tables of bytes and strings."""

    def __init__(self, rng):
        self.r = rng
        self.consts = ["%s_%s" % (a, b) for a in
                       ("VIDEO", "KBD", "TIMER", "DMA", "PIC", "UART")
                       for b in ("PORT", "MASK", "BASE", "SIZE", "FLAGS")]
        self.fields = ["%s.%s" % (a, b) for a in ("NODE", "ENTRY", "CTX")
                       for b in ("next", "prev", "size", "flags", "data")]
        self.macros = [("SAVE_REGS", 0), ("RESTORE_REGS", 0), ("OUTB", 2),
                       ("INB", 2), ("CLEAR", 2), ("COPY_BLOCK", 3),
                       ("CHECK_RANGE", 3), ("PUSH_ARG", 1), ("LOAD_FIELD", 3)]
        self.proc = 0

    def words(self, n):
        return " ".join(self.r.pick(WORDS) for _ in range(n))

    def constants(self):
        lines = ["; hardware constants and structure offsets", ""]
        for i, name in enumerate(self.consts):
            lines.append("#define %-16s 0x%04X\t\t; %s" % (
                name, self.r.below(0x10000), self.words(3)))
        lines += ["", "/* structure layouts: offsets in bytes */"]
        for i, name in enumerate(self.fields):
            lines.append("#define %-16s %d" % (name.replace(".", "_"),
                                               (i % 5) * 4))
        lines += ["", "#ifndef DEBUG", "#define DEBUG 0", "#endif"]
        return lines

    def macro_header(self):
        return [
            "// register and port helpers",
            "#define SAVE_REGS()\tpush ax \\ push bx \\ push cx",
            "#define RESTORE_REGS()\tpop cx \\ pop bx \\ pop ax",
            "#define OUTB(port, value)\tmov dx, port \\ mov al, value"
            " \\ out dx, al",
            "#define INB(reg, port)\tmov dx, port \\ in al, dx"
            " \\ mov reg, al",
            "#define CLEAR(dst, count)\tmov cx, count \\ xor ax, ax"
            " \\ rep stosw",
            "#define COPY_BLOCK(dst, src, count)\tlea di, dst \\"
            " lea si, src \\ mov cx, count \\ rep movsb",
            "#define CHECK_RANGE(reg, lo, hi)\tcmp reg, lo \\ jb @@bad"
            " \\ cmp reg, hi \\ ja @@bad",
            "#define PUSH_ARG(x)\tpush word x",
            "#define LOAD_FIELD(reg, base, field)\tmov reg, [base + field]",
        ]

    def arg(self):
        roll = self.r.below(3)
        if roll == 0:
            return self.r.pick(self.consts)
        if roll == 1:
            return self.r.pick(["ax", "bx", "cx", "dx", "si", "di"])
        return str(self.r.below(256))

    def call(self):
        name, arity = self.r.pick(self.macros)
        if name == "LOAD_FIELD":
            args = [self.r.pick(["ax", "bx"]), self.r.pick(["si", "di"]),
                    self.r.pick(self.fields).replace(".", "_")]
        else:
            args = [self.arg() for _ in range(arity)]
        return "\t%s(%s)" % (name, ", ".join(args))

    def instruction(self):
        r = self.r
        roll = r.below(100)
        if roll < 35:
            text = "\t%s\t%s, %s" % (r.pick(OPS2), r.pick(REGISTERS),
                                      self.arg())
        elif roll < 50:
            text = self.call()
        elif roll < 60:
            text = "\t%s\t@@%s" % (r.pick(JUMPS[1:5]), r.pick(WORDS))
        elif roll < 68:
            text = "@@%s:" % r.pick(WORDS)
        elif roll < 78:
            text = "\t%s\t%s" % (r.pick(OPS1), r.pick(REGISTERS))
        elif roll < 85:
            text = "\tmov\t%s, [%s + %s]" % (
                r.pick(REGISTERS), r.pick(["si", "di", "bx"]),
                r.pick(self.fields).replace(".", "_"))
        else:
            text = "\tcall\tproc_%d" % r.below(self.proc + 1)
        if r.chance(0.55):
            text += "\t\t; " + self.words(2 + r.below(5))
        return text

    def procedure(self, lines):
        r = self.r
        self.proc += 1
        lines += ["", "/*" + "*" * 60,
                  " * proc_%d: %s" % (self.proc, self.words(6)),
                  " * in: %s, out: %s" % (self.words(2), self.words(2)),
                  " " + "*" * 60 + "*/", "#pragma local",
                  "proc_%d:" % self.proc]
        for _ in range(8 + r.below(30)):
            if r.chance(0.04):
                lines += ["#if DEBUG", "\tPUSH_ARG(%d)" % self.proc,
                          "\tcall\tdebug_trace", "#endif"]
            elif r.chance(0.03):
                lines.append("\t// " + self.words(5))
            else:
                lines.append(self.instruction())
        lines.append("\tret")

    def table(self, lines):
        r = self.r
        lines += ["", "; %s" % self.words(4),
                  "table_%d:" % self.proc]
        for _ in range(4 + r.below(12)):
            if r.chance(0.3):
                lines.append("\tdb\t'%s', 0" % self.words(3))
            else:
                lines.append("\tdb\t" + ", ".join(
                    "0x%02X" % r.below(256) for _ in range(8 + r.below(9))))
        lines.append("\tdw\t" + ", ".join(
            r.pick(self.consts) for _ in range(4)))


def write_real_corpus(folder, rng, count):
    # No real sources with a clear permissive licence were at hand, so these
    # mimic what people write: headers, macros with parameters (some
    # splitting into several statements), local labels, banners, tables.
    os.makedirs(folder, exist_ok=True)
    w = RealWriter(rng)
    write_lines(os.path.join(folder, "hw.inc"), w.constants())
    write_lines(os.path.join(folder, "macros.inc"), w.macro_header())
    modules = 8
    for m in range(modules):
        write_lines(os.path.join(folder, "module%d.inc" % m),
                    ["; module %d interface" % m, '#include "hw.inc"'] +
                    ["#define MOD%d_%s %d" % (m, n.upper(), i)
                     for i, n in enumerate(WORDS[:12])])
    lines = ["; %s" % w.words(6), '#include "hw.inc"',
             '#include "macros.inc"']
    # Each procedure or table starts only where it fits whole, so that no
    # conditional section is left open; comment lines fill the rest.
    while True:
        more = []
        if rng.chance(0.05):
            more.append('#include "module%d.inc"' % rng.below(modules))
        if rng.chance(0.25):
            w.table(more)
        else:
            w.procedure(more)
        if len(lines) + len(more) > count:
            break
        lines += more
    while len(lines) < count:
        lines.append("; " + w.words(4))
    write_lines(os.path.join(folder, "main.asm"), lines)


if __name__ == "__main__":
    main()
