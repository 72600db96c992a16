#!/usr/bin/env python3
"""tests/diagnostics/check_gnu.py RIX: reads rix's --diagnostics=gnu output as
an editor or a CI annotator would, and checks it against the classic form.

Each scenario runs twice in a fresh directory: once in the classic form
(classic headers "*NAME* FILE(LINE): " on standard output) and once with
--diagnostics=gnu. Standard error of the second run is parsed with the
compilers' regex ^([^:]+):([0-9]+): (warning|error|fatal error): (.*)$ (and
"rix: SEVERITY: TEXT" while no file is open, as cpp writes its name there);
every line of it must match, and the diagnostics must be the classic ones:
the same file, line, severity and text, in the same order, with no bell, and
none of them left on standard output.
"""

import os
import re
import subprocess
import sys
import tempfile

GNU = re.compile(r"^([^:]+):([0-9]+): (warning|error|fatal error): (.*)$")
GNU_NO_FILE = re.compile(r"^rix: (warning|error|fatal error): (.*)$")
CLASSIC = re.compile(r"^(\*Warning\*|\*\*Error\*\*|\*\*Fatal\*\*) (.*)\((-?[0-9]+)\): (.*)$")
CLASSIC_SEVERITY = {"*Warning*": "warning", "**Error**": "error",
                    "**Fatal**": "fatal error"}

# name: (files, arguments, expected exit status)
SCENARIOS = {
    "main-include-line": (
        {"in.asm": "A\n#error in the main file\n#include \"sub.inc\"\n"
                   "#line 200 \"renamed.asm\"\n#error after line\n"
                   "#define N 1\n#define N 2\n#endif\n",
         "sub.inc": "B\n\n#include <deeper.inc>\n#error in sub\n",
         "inc/deeper.inc": "C\n#if 1 +\n#endif\n#include \"nothere.inc\"\n"},
        ["in.asm", "out.asm", "-iinc"], 0),
    "no-file-open": ({"in.asm": "x\n"}, ["in.asm", "nodir/out.asm"], 1),
    "missing-input": ({}, ["missing.asm", "out.asm"], 1),
    "option-errors": ({"in.asm": "x\n"},
                      ["--nosuch", "in.asm", "out.asm", "-dF(a"], 0),
    "output-on-stdout": ({"in.asm": "one\n#error in between\ntwo\n"},
                         ["in.asm"], 0),
    "fatal-late": ({"in.asm": "x\n" + "#if 1\n" * 33}, ["in.asm", "o.asm"], 1),
}


class Fault(Exception):
    pass


def run(rix, files, args):
    with tempfile.TemporaryDirectory() as work:
        for name, text in files.items():
            path = os.path.join(work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        p = subprocess.run([rix] + args, cwd=work, stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return p.returncode, p.stdout.decode("latin-1"), p.stderr.decode("latin-1")


def classic_diagnostics(stdout):
    found = []
    for line in stdout.split("\n"):
        line = line.lstrip("\a").split("\r")[-1]
        m = CLASSIC.match(line)
        if m:
            found.append((m.group(2) or None, int(m.group(3)),
                          CLASSIC_SEVERITY[m.group(1)], m.group(4)))
    return found


def gnu_diagnostics(stderr):
    if "\a" in stderr:
        raise Fault("a bell on standard error")
    if stderr and not stderr.endswith("\n"):
        raise Fault(f"standard error does not end with a line end: {stderr!r}")
    found = []
    for line in stderr.split("\n")[:-1]:
        m = GNU.match(line)
        if m:
            found.append((m.group(1), int(m.group(2)), m.group(3), m.group(4)))
            continue
        m = GNU_NO_FILE.match(line)
        if m:
            found.append((None, 0, m.group(1), m.group(2)))
            continue
        raise Fault(f"a line the consumer can't read: {line!r}")
    return found


def check(rix, name, files, args, want_status):
    status, out, err = run(rix, files, args)
    if status != want_status or err:
        raise Fault(f"classic run: status {status}, standard error {err!r}")
    want = classic_diagnostics(out)
    if not want:
        raise Fault("the classic run reported nothing")
    status, gnu_out, err = run(rix, files, args + ["--diagnostics=gnu"])
    if status != want_status:
        raise Fault(f"gnu run: status {status}, expected {want_status}")
    got = gnu_diagnostics(err)
    if got != want:
        raise Fault(f"gnu diagnostics {got}\n  classic ones {want}")
    if classic_diagnostics(gnu_out):
        raise Fault(f"diagnostics on standard output: {gnu_out!r}")
    # Standard output is the classic one less the diagnostic lines.
    kept = "".join(l for l in out.lstrip("\a").replace("\n\a", "\n")
                   .splitlines(True) if not CLASSIC.match(l.split("\r")[-1]))
    if gnu_out != kept:
        raise Fault(f"standard output {gnu_out!r}, expected {kept!r}")
    return len(got)


def main():
    rix = os.path.abspath(sys.argv[1])
    faults = 0
    for name, (files, args, want_status) in SCENARIOS.items():
        try:
            n = check(rix, name, files, args, want_status)
            print(f"ok   {name}: {n} diagnostics")
        except Fault as fault:
            print(f"FAIL {name}: {fault}")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
