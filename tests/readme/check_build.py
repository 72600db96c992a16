#!/usr/bin/env python3
"""tests/readme/check_build.py README.md RIX: runs the README's build recipes.

Takes the blocks marked <!-- build: NAME --> (make, make-gas, cmake), builds
the bundled NASM and GNU as examples with them and the given rix, runs the
programs, and checks that a changed include makes rix run again and that an
error in the source fails the build (rix --strict), leaves no output file
behind, and shows in the log as FILE:LINE: error: TEXT (--diagnostics=gnu)
naming the source and the line of the error. Exits 77 (skipped) when nasm,
as, ld, make or cmake is missing.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

MARKER = re.compile(r"^<!-- build: (\S+) -->\s*$")
NAMES = ("make", "make-gas", "cmake")
ERROR_LINE = "#error stop here\n"
# The compilers' diagnostic form, as make's and editors' parsers read it.
GNU = re.compile(r"^([^:\s]+):([0-9]+): (warning|error|fatal error): (.*)$",
                 re.M)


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


def add_error(source):
    """Appends the #error line; returns the line number it gets."""
    with open(source) as f:
        lines = f.read().count("\n")
    append(source, ERROR_LINE)
    return lines + 1


def expect_report(log, source, line, what):
    """The log holds the gnu form of the #error report, with its file read
    as the source and its line as the one the error stands on."""
    for file, number, severity, text in GNU.findall(log):
        if severity == "error" and text == "stop here":
            where = file if os.path.isabs(file) else None
            if int(number) != line:
                raise Fault(f"{what}: the report names line {number}, "
                            f"the error is on line {line}")
            if os.path.basename(file) != os.path.basename(source) or (
                    where and os.path.realpath(where)
                    != os.path.realpath(source)):
                raise Fault(f"{what}: the report names {file}, not {source}")
            return
    raise Fault(f"{what}: the build log lacks FILE:LINE: error: stop here:"
                f"\n{log}")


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
    # An error in the source fails the build and leaves no hello.out.
    source = os.path.join(d, "hello.asm")
    line = add_error(source)
    out = run(make, d, want_ok=False)
    expect_report(out, source, line, "make")
    if os.path.exists(os.path.join(d, "hello.out")):
        raise Fault("make: the failed rix run left hello.out behind")
    if "**Error**" in out:
        raise Fault(f"make: the log has the classic form:\n{out}")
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
    for name, text in (("cmake", blocks["cmake"]),):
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
        source = os.path.join(src, "hello.asm")
        line = add_error(source)
        out = run(["cmake", "--build", build], src, want_ok=False)
        expect_report(out, source, line, name)
        if os.path.exists(os.path.join(build, "hello.out")):
            raise Fault(f"{name}: the failed rix run left hello.out behind")
        drop_last_line(source)
        run(["cmake", "--build", build], src)
        expect_program(os.path.join(build, "hello"),
                       os.path.join(nasm_dir, "run.expected"))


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
    print("README build recipes: make, GNU as and CMake all work, and fail "
          "on an error with a FILE:LINE report")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
