#!/usr/bin/env python3
"""tests/readme/check_build.py README.md RIX: runs the README's build recipes.

Takes the blocks marked <!-- build: NAME --> (make, make-gas, cmake), builds
the bundled NASM and GNU as examples with them and the given rix, runs the
programs, and checks that a second build with nothing changed runs no
command, that a changed include makes again exactly the files built from it,
and that an error in the source fails the build (rix --strict), leaves no
output file behind, and shows in the log as FILE:LINE: error: TEXT (--diagnostics=gnu)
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


def stamps(d, names):
    """The modification times of the built files that exist."""
    found = {}
    for n in names:
        path = os.path.join(d, n)
        if os.path.exists(path):
            found[n] = os.stat(path).st_mtime_ns
    return found


def commands(log):
    """The recipe lines of a make log: all but make's own messages."""
    return [line for line in log.splitlines()
            if line and not re.match(r"make(\[[0-9]+\])?: ", line)]


def expect_up_to_date(d, build, outputs, what, make=False):
    """A second build with nothing changed runs no command and remakes no
    file: a make recipe whose outputs make deletes as intermediates, while
    the dependency file names them, would run every step again."""
    before = stamps(d, outputs)
    log = run(build, d)
    ran = commands(log) if make else [
        line for line in log.splitlines() if re.match(r"\[[0-9]+/[0-9]+\] ",
                                                      line)]
    after = stamps(d, outputs)
    if ran or after != before:
        remade = sorted(n for n in outputs if after.get(n) != before.get(n))
        raise Fault(f"{what}: a build with nothing changed ran commands "
                    f"(remade: {' '.join(remade) or 'nothing'}):\n{log}")


def expect_remade(d, build, outputs, touched, want, what):
    """Touching one file makes again exactly the outputs in want."""
    before = stamps(d, outputs)
    touch(touched)
    log = run(build, d)
    after = stamps(d, outputs)
    remade = sorted(n for n in outputs if after.get(n) != before.get(n))
    if remade != sorted(want):
        raise Fault(f"{what}: touching {os.path.basename(touched)} remade "
                    f"{' '.join(remade) or 'nothing'}, not "
                    f"{' '.join(sorted(want))}:\n{log}")
    return log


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
    built = ["hello.out", "hello.out.d", "hello.o", "hello"]
    run(make, d)
    expect_program(os.path.join(d, "hello"), os.path.join(nasm_dir,
                                                          "run.expected"))
    expect_up_to_date(d, make, built, "make", make=True)
    log = expect_remade(d, make, built, os.path.join(d, "linux.inc"), built,
                        "make")
    if "hello.out" not in log:
        raise Fault("make: a changed linux.inc did not run rix again")
    expect_up_to_date(d, make, built, "make", make=True)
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
    built = ["hello.s", "hello.s.d", "hello.o", "hello"]
    run(make, g)
    expect_program(os.path.join(g, "hello"), os.path.join(gas_dir,
                                                          "run.expected"))
    expect_up_to_date(g, make, built, "make (GNU as)", make=True)
    expect_remade(g, make, built, os.path.join(g, "hello.S"), built,
                  "make (GNU as)")
    expect_up_to_date(g, make, built, "make (GNU as)", make=True)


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
        again = ["cmake", "--build", build]
        built = [os.path.join("build", n)
                 for n in ("hello.out", "hello.out.d", "hello.o", "hello")]
        # Ninja's log shows each command as [N/M]; with the Makefile
        # generator only the stamps of the files tell.
        expect_up_to_date(src, again, built, name)
        log = expect_remade(src, again, built,
                            os.path.join(src, "linux.inc"), built, name)
        if "hello.out" not in log:
            raise Fault(f"{name}: a changed linux.inc did not run rix again")
        expect_up_to_date(src, again, built, name)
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
    print("README build recipes: make, GNU as and CMake all work, do nothing "
          "when nothing changed, remake what a touched file feeds, and fail "
          "on an error with a FILE:LINE report")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
