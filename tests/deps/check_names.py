#!/usr/bin/env python3
"""tests/deps/check_names.py RIX: GNU make reads back the names of rix's
dependency file. Each odd name is an include (and, with the byte in it, the
input and the target): with the rule included, make finds the output up to
date, makes it again once that include is touched, and still runs once it
is deleted (its empty rule). A name that make cannot read back at all (a
line end, ';' or '=') gets no dependency file but an error naming it, and
nothing of the name reaches a recipe. Exits 77 when make is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

RIX = os.path.abspath(sys.argv[1])

# The byte, or the text, that each name holds.
READ_BACK = [' ', 'a\\b c', '\\ ', '|', '%', '#', '$', ':', '\\#']
# Each (input, output); a tab is read back in a prerequisite only.
REFUSED = [('in.asm', 'out\t.asm')] + [('in%s.asm' % odd, 'out.asm') for odd
                                       in ['\n\ttouch INJECTED', ';', '=']]

# The rule of rix names the targets; the pattern gives them a recipe.
MAKEFILE = '''\
include deps.d
out%:
\t@echo made >"$@"
'''


def make(work, *args):
    return subprocess.run(['make', '-s', '-f', 'Makefile'] + list(args),
                          cwd=work, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT)


def check_read_back(work, source, include, target):
    with open(os.path.join(work, include), 'w') as f:
        f.write('nop\n')
    with open(os.path.join(work, source), 'w') as f:
        f.write('#include "%s"\n' % include)
    status = subprocess.call([RIX, source, target, '-h', '--deps=deps.d'],
                             cwd=work)
    if status != 0:
        return 'rix status %d' % status
    with open(os.path.join(work, 'Makefile'), 'w') as f:
        f.write(MAKEFILE)
    time.sleep(0.02)
    run = make(work, '-q', target)
    if run.returncode != 0:
        return 'not up to date: %r %r' % (run.stdout, open(
            os.path.join(work, 'deps.d'), 'rb').read())
    past = time.time() + 2
    os.utime(os.path.join(work, include), (past, past))
    if make(work, '-q', target).returncode != 1:
        return 'a touched include makes nothing again'
    os.remove(os.path.join(work, include))
    with open(os.path.join(work, source), 'w') as f:
        f.write('nop\n')
    os.utime(os.path.join(work, source), (past, past))
    run = make(work, target)
    if run.returncode != 0:
        return 'a deleted include stops make: %r' % run.stdout
    return None


def check_refused(work, source, target):
    with open(os.path.join(work, source), 'w') as f:
        f.write('nop\n')
    with open(os.path.join(work, 'deps.d'), 'w') as f:
        f.write('old: rule\n')
    run = subprocess.run([RIX, source, target, '-h', '--deps=deps.d'],
                         cwd=work, stdout=subprocess.PIPE)
    bad = target if '\t' in target else source
    shown = bad.replace('\n', '\\n')
    want = ("**Error** %s(2): Can't write file name %s in deps.d\n\a"
            % (source, shown)).encode()
    if run.returncode != 0 or run.stdout != want:
        return 'status %d, console %r' % (run.returncode, run.stdout)
    if open(os.path.join(work, 'deps.d')).read() != 'old: rule\n':
        return 'the old dependency file changed'
    with open(os.path.join(work, 'Makefile'), 'w') as f:
        f.write('all:\ninclude deps.d\n')
    make(work)
    if os.path.exists(os.path.join(work, 'INJECTED')):
        return 'a recipe ran from the name'
    return None


def main():
    if shutil.which('make') is None:
        print('skipped: no make')
        return 77
    faults = []
    cases = [(check_read_back, ('in%s.asm' % o, 'inc%s.inc' % o,
                                'out%s.asm' % o)) for o in READ_BACK]
    # A directive line's tab is marked, so the include keeps a plain name.
    cases.append((check_read_back, ('in\tput.asm', 'inc.inc', 'out.asm')))
    cases += [(check_refused, names) for names in REFUSED]
    for check, names in cases:
        work = tempfile.mkdtemp(prefix='rix-names-')
        try:
            fault = check(work, *names)
        finally:
            shutil.rmtree(work)
        if fault:
            faults.append('%r: %s' % (names, fault))
    for fault in faults:
        print('FAILED: ' + fault)
    print('passed' if not faults else '%d failed' % len(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
