#!/usr/bin/env python3
"""tests/readme/check_readme.py README.md: keeps the README's quick tour true.

Each fenced block that follows a marker comment must match what it names:
  <!-- command: examples/tour/X -->  "rix" and the words of X/args, quoted
                                      as a POSIX shell needs them
  <!-- file: examples/tour/X/F -->   the file F, less its final line end
  <!-- output: examples/tour/X -->   X/expected.out, less the closing empty
                                      line and the 0x1A byte
Every folder of examples/tour must show its command, every input file and
its output. Exits 1 with a message for each fault, 2 on bad usage.
"""

import difflib
import os
import re
import shlex
import sys

MARKER = re.compile(rb"^<!-- (command|file|output): (\S+) -->\s*$")
FENCE = re.compile(rb"^(`{3,}|~{3,})")
# Files of a tour folder that are the case's machinery, not its input.
NOT_INPUT = re.compile(r"^(args|setup|posix-only|expected\..*)$")
# What rix puts after the last line of every output.
OUTPUT_END = b"\n\n\x1a"


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def blocks(readme):
    """Yields (line number, kind, name, block bytes or None) per marker."""
    lines = readme.split(b"\n")
    for i, line in enumerate(lines):
        m = MARKER.match(line)
        if not m:
            continue
        kind, name = m.group(1).decode(), m.group(2).decode()
        nxt = i + 1
        fence = FENCE.match(lines[nxt]) if nxt < len(lines) else None
        if not fence:
            yield i + 1, kind, name, None
            continue
        mark = fence.group(1)
        body = []
        for later in lines[nxt + 1:]:
            if later.startswith(mark) and later.strip(mark[:1]).strip() == b"":
                break
            body.append(later)
        else:
            yield i + 1, kind, name, None
            continue
        yield i + 1, kind, name, b"\n".join(body)


def show(data):
    return data.decode("utf-8", "backslashreplace").splitlines(keepends=True)


def differs(where, name, want, got):
    def ends(data):
        return [line.rstrip(b" \t") for line in data.split(b"\n")]
    if ends(want) == ends(got):
        return (f"{where}: the block differs from {name} only in blanks at "
                f"line ends (an editor may have stripped them)")
    diff = difflib.unified_diff(show(want), show(got), name, "README block")
    text = "".join(line if line.endswith("\n") else line + "\n"
                   for line in diff)
    return f"{where}: the block differs from {name}:\n{text}"


def tour_folders(root):
    tour = os.path.join(root, "examples", "tour")
    if not os.path.isdir(tour):
        return {}
    folders = {}
    for entry in sorted(os.listdir(tour)):
        path = os.path.join(tour, entry)
        if not os.path.isdir(path):
            continue
        inputs = []
        for top, _, files in os.walk(path):
            for f in files:
                rel = os.path.relpath(os.path.join(top, f), root)
                if top != path or not NOT_INPUT.match(f):
                    inputs.append(rel.replace(os.sep, "/"))
        folders["examples/tour/" + entry] = sorted(inputs)
    return folders


def expected_block(root, kind, name):
    """The bytes a block of this kind must hold, or a fault message."""
    path = os.path.join(root, name)
    if kind == "command":
        args_path = os.path.join(path, "args")
        if not os.path.isfile(args_path):
            return None, f"{name}/args does not exist"
        words = read_bytes(args_path).decode().splitlines()
        return ("rix " + " ".join(shlex.quote(w) for w in words)).encode(), None
    if kind == "file":
        if not os.path.isfile(path):
            return None, f"{name} does not exist"
        data = read_bytes(path)
        if not data.endswith(b"\n"):
            return None, f"{name} does not end with a line end"
        return data[:-1], None
    out_path = os.path.join(path, "expected.out")
    if not os.path.isfile(out_path):
        return None, f"{name}/expected.out does not exist"
    data = read_bytes(out_path)
    if not data.endswith(OUTPUT_END):
        return None, (f"{name}/expected.out does not end with an empty line "
                      f"and 0x1A")
    return data[:-len(OUTPUT_END)], None


def check(readme_path):
    root = os.path.dirname(os.path.abspath(readme_path))
    readme = read_bytes(readme_path)
    faults = []
    shown = set()
    for line, kind, name, block in blocks(readme):
        where = f"{readme_path}:{line}"
        if block is None:
            faults.append(f"{where}: marker '{kind}: {name}' is not followed "
                          f"by a closed fenced block")
            continue
        shown.add((kind, name))
        want, fault = expected_block(root, kind, name)
        if fault:
            faults.append(f"{where}: {fault}")
        elif block != want:
            faults.append(differs(where, name, want, block))
    folders = tour_folders(root)
    if not folders:
        faults.append(f"{root}/examples/tour holds no tour folder")
    for folder, inputs in folders.items():
        for kind in ("command", "output"):
            if (kind, folder) not in shown:
                faults.append(f"{readme_path}: the tour does not show the "
                              f"{kind} of {folder}")
        for f in inputs:
            if ("file", f) not in shown:
                faults.append(f"{readme_path}: the tour does not show {f}")
    return faults


def main(argv):
    if len(argv) != 2:
        print("usage: check_readme.py README.md", file=sys.stderr)
        return 2
    try:
        faults = check(argv[1])
    except OSError as e:
        print(f"check_readme: {e}", file=sys.stderr)
        return 1
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the README's tour")
        return 1
    print("README tour: every block matches its source")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
