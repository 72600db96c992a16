#!/usr/bin/env python3
"""tests/readme/check_build.py README.md RIX: runs the README's build recipes.

Takes the blocks marked <!-- build: NAME --> (make, make-gas, make-strict,
cmake, cmake-strict), builds the bundled NASM and GNU as examples with them
and the given rix, runs the programs, and checks that a changed include
makes rix run again, that the plain rules pass an error report (rix exits 0)
and that the strict ones fail on it. Exits 77 (skipped) when nasm, as, ld,
make or cmake is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

MARKER = re.compile(r"^<!-- build: (\S+) -->\s*$")
NAMES = ("make", "make-gas", "make-strict", "cmake", "cmake-strict")
# The line of the cmake block that the strict form stands in for.
RIX_COMMAND = "  COMMAND ${RIX} ${CMAKE_CURRENT_SOURCE_DIR}/hello.asm\n"
ERROR_LINE = "#error stop here\n"


class Fault(Exception):
    pass


def build_blocks(text):
    lines = text.split("\n")
    found = {}
    for i, line in enumerate(lines):
        m = MARKER.match(line)
        if not m or i + 1 >= len(lines) or not lines[i + 1].startswith("```"):
            continue
        body = []
        for later in lines[i + 2:]:
            if later.startswith("```"):
                break
            body.append(later)
        found[m.group(1)] = "\n".join(body) + "\n"
    return found


def run(cmd, cwd, want_ok=True):
    env = {k: v for k, v in os.environ.items()
           if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL", "DESTDIR")}
    p = subprocess.run(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True, errors="replace")
    if (p.returncode == 0) != want_ok:
        raise Fault(f"in {cwd}: {' '.join(cmd)} "
                    f"{'failed' if want_ok else 'succeeded'} "
                    f"(status {p.returncode}):\n{p.stdout}")
    return p.stdout


def expect_program(path, expected_file):
    out = subprocess.run([path], stdout=subprocess.PIPE).stdout
    with open(expected_file, "rb") as f:
        want = f.read()
    if out != want:
        raise Fault(f"{path} printed {out!r}, expected {want!r}")


def copy(src_dir, names, dest):
    """Copies the sources dated a while back, so that a touch is newer than
    anything built from them."""
    os.makedirs(dest)
    past = time.time() - 100
    for n in names:
        shutil.copy(os.path.join(src_dir, n), dest)
        os.utime(os.path.join(dest, n), (past, past))


def append(path, text):
    with open(path, "a") as f:
        f.write(text)


def drop_last_line(path):
    with open(path) as f:
        lines = f.readlines()
    with open(path, "w") as f:
        f.writelines(lines[:-1])


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def touch(path):
    os.utime(path, None)


def check_make(blocks, rix, nasm_dir, gas_dir, work):
    d = os.path.join(work, "make")
    copy(nasm_dir, ["hello.asm", "linux.inc"], d)
    write(os.path.join(d, "Makefile"), blocks["make"])
    make = ["make", "RIX=" + rix]
    run(make, d)
    expect_program(os.path.join(d, "hello"), os.path.join(nasm_dir,
                                                          "run.expected"))
    touch(os.path.join(d, "linux.inc"))
    if "hello.out" not in run(make, d):
        raise Fault("make: a changed linux.inc did not run rix again")
    # The plain rule passes a source with an error: rix exits 0.
    append(os.path.join(d, "hello.asm"), ERROR_LINE)
    out = run(make, d)
    if "**Error**" not in out:
        raise Fault(f"make: the plain rule hid the error report:\n{out}")
    # The strict rule replaces it and fails on the same source.
    write(os.path.join(d, "Makefile"),
          blocks["make"] + "\n" + blocks["make-strict"])
    touch(os.path.join(d, "hello.asm"))
    out = run(make, d, want_ok=False)
    if "**Error**" not in out:
        raise Fault(f"make: the strict rule did not show the report:\n{out}")
    if os.path.exists(os.path.join(d, "hello.out")):
        raise Fault("make: the strict rule left hello.out behind")
    drop_last_line(os.path.join(d, "hello.asm"))
    run(make, d)
    expect_program(os.path.join(d, "hello"), os.path.join(nasm_dir,
                                                          "run.expected"))

    # GNU as: the head of the Makefile (variables, link rule) and the gas
    # rules.
    head = blocks["make"].split("\nhello.o:")[0] + "\n"
    g = os.path.join(work, "gas")
    copy(gas_dir, ["hello.S"], g)
    write(os.path.join(g, "Makefile"), head + blocks["make-gas"])
    run(make, g)
    expect_program(os.path.join(g, "hello"), os.path.join(gas_dir,
                                                          "run.expected"))


def check_cmake(blocks, rix, nasm_dir, work):
    generator = ["-G", "Ninja"] if shutil.which("ninja") else []
    if blocks["cmake"].count(RIX_COMMAND) != 1:
        raise Fault("the cmake block has no line " + RIX_COMMAND.strip())
    plain = blocks["cmake"]
    strict = plain.replace(RIX_COMMAND, blocks["cmake-strict"])
    for name, text in (("cmake", plain), ("cmake-strict", strict)):
        src = os.path.join(work, name)
        build = os.path.join(src, "build")
        copy(nasm_dir, ["hello.asm", "linux.inc"], src)
        write(os.path.join(src, "CMakeLists.txt"), text)
        run(["cmake", "-S", src, "-B", build, "-DRIX=" + rix] + generator,
            src)
        run(["cmake", "--build", build], src)
        expect_program(os.path.join(build, "hello"),
                       os.path.join(nasm_dir, "run.expected"))
        touch(os.path.join(src, "linux.inc"))
        if "hello.out" not in run(["cmake", "--build", build], src):
            raise Fault(f"{name}: a changed linux.inc did not run rix again")
        append(os.path.join(src, "hello.asm"), ERROR_LINE)
        out = run(["cmake", "--build", build], src,
                  want_ok=(name == "cmake"))
        if "**Error**" not in out:
            raise Fault(f"{name}: the build log lacks the report:\n{out}")


def main(argv):
    if len(argv) != 3:
        print("usage: check_build.py README.md RIX", file=sys.stderr)
        return 2
    missing = [t for t in ("nasm", "as", "ld", "make", "cmake")
               if not shutil.which(t)]
    if missing:
        print("skipped: missing " + " ".join(missing))
        return 77
    readme, rix = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    root = os.path.dirname(readme)
    with open(readme) as f:
        blocks = build_blocks(f.read())
    absent = [n for n in NAMES if n not in blocks]
    if absent:
        print("README.md lacks the build blocks: " + " ".join(absent))
        return 1
    nasm_dir = os.path.join(root, "examples", "nasm")
    gas_dir = os.path.join(root, "examples", "gas")
    with tempfile.TemporaryDirectory() as work:
        try:
            check_make(blocks, rix, nasm_dir, gas_dir, work)
            check_cmake(blocks, rix, nasm_dir, work)
        except Fault as e:
            print(e)
            return 1
    print("README build recipes: make, GNU as, strict and CMake all work")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
