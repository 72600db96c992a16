#!/usr/bin/env python3
"""tests/deps/check_rebuild.py README.md RIX KIND: builds two sources that
share one include and each have one of their own with the README's rix
rule, KIND being make (the pattern rule and -include), ninja (a plain
build.ninja reading the same dependency files), cmake-make or cmake-ninja
(the README's add_custom_command with DEPFILE under that CMake generator).
Then it touches each include in turn and checks that exactly the outputs
that read it are made again, that an unchanged tree makes nothing, and
that a deleted include, no longer named by its source, breaks no build.
Exits 77 when the build tool is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "readme"))
from check_build import build_blocks, Fault  # noqa: E402

# Names the build tools must read back from rix's rule: a blank, '$', '#'
# and ':' (CMake reads the file with a parser of its own, so only a blank).
ODD_NAME = {"make": "odd $#:name.inc", "ninja": "odd $#:name.inc",
            "cmake-make": "odd name.inc", "cmake-ninja": "odd name.inc"}
TOOLS = {"make": ["make"], "ninja": ["ninja"], "cmake-make": ["cmake", "make"],
         "cmake-ninja": ["cmake", "ninja"]}


def make_rule(blocks):
    lines = blocks["make"].split("\n")
    start = lines.index("%.out: %.asm")
    rule = [lines[start]]
    for line in lines[start + 1:]:
        if not line.startswith("\t"):
            break
        rule.append(line)
    if "-include hello.out.d" not in lines:
        raise Fault("the make block has no line -include hello.out.d")
    return ("RIX ?= rix\nall: a.out b.out\n" + "\n".join(rule) +
            "\n-include a.out.d b.out.d\n")


def cmake_lists(blocks):
    m = re.search(r"add_custom_command\(\n  OUTPUT [^\n]*hello\.out\n.*?"
                  r"VERBATIM\)\n", blocks["cmake"], re.S)
    if not m or "DEPFILE" not in m.group(0):
        raise Fault("the cmake block has no rix command with DEPFILE")
    text = ("cmake_minimum_required(VERSION 3.20)\nproject(deps NONE)\n"
            "find_program(RIX rix REQUIRED)\n")
    for name in ("a", "b"):
        text += m.group(0).replace("hello", name)
    return text + ("add_custom_target(outs ALL DEPENDS "
                   "${CMAKE_CURRENT_BINARY_DIR}/a.out "
                   "${CMAKE_CURRENT_BINARY_DIR}/b.out)\n")


NINJA = """rule rix
  command = {rix} $in $out -h --deps=$out.d
  depfile = $out.d
  deps = gcc
build a.out: rix a.asm
build b.out: rix b.asm
"""


def run(cmd, cwd):
    env = {k: v for k, v in os.environ.items()
           if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    p = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True, errors="replace")
    if p.returncode != 0:
        raise Fault(f"{' '.join(cmd)} failed (status {p.returncode}):\n"
                    f"{p.stdout}")
    return p.stdout


def write(path, text, age=0):
    with open(path, "w") as f:
        f.write(text)
    when = time.time() - age
    os.utime(path, (when, when))


def check(readme, rix, kind):
    with open(readme) as f:
        blocks = build_blocks(f.read())
    odd = ODD_NAME[kind]
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "src")
        os.makedirs(os.path.join(src, "sub"))
        # Sources dated a while back, so that a touch is newer than any
        # output built from them.
        write(os.path.join(src, "common.inc"), "common\n", 100)
        write(os.path.join(src, "sub", "only a.inc"), "only_a\n", 100)
        write(os.path.join(src, odd), "only_b\n", 100)
        write(os.path.join(src, "a.asm"),
              '#include "common.inc"\n#include "sub/only a.inc"\na\n', 100)
        write(os.path.join(src, "b.asm"),
              f'#include "common.inc"\n#include "{odd}"\nb\n', 100)
        if kind == "make":
            out_dir = src
            write(os.path.join(src, "Makefile"), make_rule(blocks))
            build = ["make", "RIX=" + rix]
        elif kind == "ninja":
            out_dir = src
            write(os.path.join(src, "build.ninja"), NINJA.format(rix=rix))
            build = ["ninja"]
        else:
            out_dir = os.path.join(work, "build")
            write(os.path.join(src, "CMakeLists.txt"), cmake_lists(blocks))
            generator = "Ninja" if kind == "cmake-ninja" else "Unix Makefiles"
            run(["cmake", "-S", src, "-B", out_dir, "-G", generator,
                 "-DRIX=" + rix], work)
            build = ["cmake", "--build", out_dir]

        def stamps():
            return {n: os.stat(os.path.join(out_dir, n)).st_mtime_ns
                    for n in ("a.out", "b.out")}

        def expect_made(what, made):
            before = stamps()
            time.sleep(0.02)  # a new output gets a later time
            log = run(build, src)
            after = stamps()
            got = sorted(n for n in before if after[n] != before[n])
            if got != sorted(made):
                raise Fault(f"{kind}: {what} made {got}, expected "
                            f"{sorted(made)}:\n{log}")

        run(build, src)
        expect_made("an unchanged tree", [])
        for include, made in (("common.inc", ["a.out", "b.out"]),
                              (os.path.join("sub", "only a.inc"), ["a.out"]),
                              (odd, ["b.out"])):
            # Touched a clock tick or more after the outputs were written:
            # make takes a file of the same time for up to date.
            time.sleep(0.02)
            os.utime(os.path.join(src, include), None)
            expect_made("a touched " + include, made)
        # The include leaves its source and the tree: the empty rule keeps
        # the build going.
        time.sleep(0.02)
        write(os.path.join(src, "a.asm"), '#include "common.inc"\na\n')
        os.remove(os.path.join(src, "sub", "only a.inc"))
        expect_made("a deleted include", ["a.out"])
        # CMake's Makefiles add each new dependency file to the rules they
        # keep and never drop a stale name, so there a.out stays out of
        # date; the build still goes through.
        if kind != "cmake-make":
            expect_made("the tree after it", [])


def main(argv):
    if len(argv) != 4 or argv[3] not in TOOLS:
        print("usage: check_rebuild.py README.md RIX " + "|".join(TOOLS),
              file=sys.stderr)
        return 2
    kind = argv[3]
    missing = [t for t in TOOLS[kind] if not shutil.which(t)]
    if missing:
        print("skipped: missing " + " ".join(missing))
        return 77
    try:
        check(os.path.abspath(argv[1]), os.path.abspath(argv[2]), kind)
    except Fault as e:
        print(e)
        return 1
    print(f"{kind}: exactly the outputs that read a changed include are made")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
