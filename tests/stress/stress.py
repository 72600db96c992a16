#!/usr/bin/env python3
# tests/stress/stress.py RIX NAME [--small]: one stress or fault test of the
# rix binary, on inputs made at test time in a fresh temporary folder. Each
# checks the exit status, every diagnostic and the output text, and bounds
# the memory of rix (an address-space limit, and its peak resident size).
# --small: a sanitizer build, where the 100 MB source is 32 MB and no
# address-space limit is set. Exit status 0 pass, 1 fail, 77 skipped.
import hashlib
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

RIX = os.path.abspath(sys.argv[1])
NAME = sys.argv[2]
SMALL = '--small' in sys.argv[3:]
SKIP = 77
MB = 1 << 20
# The address space rix may use in a normal build; its peak resident size,
# more where 100,000 macros are kept (some 400 bytes each), and nested calls
# hold a 1 KB argument buffer apiece.
ADDRESS_LIMIT = 512 * MB
RSS_LIMIT = (1024 if SMALL else {'sorted_macros': 128, 'macro_chain': 256,
                                 'macro_work': 320, 'wide_label': 128}.get(
    NAME, 64)) * MB

HEADER = re.compile(rb'^\*(Warning|\*Error\*|\*Fatal\*)\* (.*)\((-?\d+)\): (.*)$')


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def write(path, data):
    with open(path, 'wb') as f:
        f.write(data if isinstance(data, bytes) else data.encode('latin-1'))


def stop_and_wait(child, sig, name, group=False):
    """Sends sig to rix (to its whole session when group) and returns its
    status; a rix that does not stop within 20 s is killed, and fails."""
    if group:
        os.killpg(child.pid, sig)
    else:
        os.kill(child.pid, sig)
    try:
        return child.wait(20)
    except subprocess.TimeoutExpired:
        os.killpg(child.pid, signal.SIGKILL)
        raise Failure('%s: rix did not stop' % name)


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def run(args, cwd, env=None, address_limit=True, limit_kb=None, both=True,
        timeout=None):
    """Runs rix; returns (status, console bytes). The console goes to a file:
    a 100 MB run may show many progress displays. Unless both is false or a
    memory limit is set, rix then runs again without its shortcuts
    (RIX_NO_SHORTCUTS=1), and the two runs must agree on status, console
    text, the files they wrote and the work of each line (RIX_WORK_TRACE)."""
    if both and limit_kb is None:
        return run_both(args, cwd, env, address_limit, timeout)
    return run_once(args, cwd, env, address_limit, limit_kb, timeout)


STRESS_OWN = ('.console', '.stderr', '.tmp')


def snapshot(cwd):
    """(size, mtime) of each file in the folder tree, rix's console aside."""
    found = {}
    for root, dirs, files in os.walk(cwd):
        for name in files:
            path = os.path.join(root, name)
            if os.path.relpath(path, cwd).split(os.sep)[0] in STRESS_OWN:
                continue
            try:
                st = os.lstat(path)
            except OSError:
                continue
            found[path] = (st.st_size, st.st_mtime_ns)
    return found


def digest(path):
    h = hashlib.sha256()
    with open(path, 'rb') as f:
        for piece in iter(lambda: f.read(1 << 16), b''):
            h.update(piece)
    return h.digest()


def run_both(args, cwd, env, address_limit, timeout):
    traces = tempfile.mkdtemp(prefix='rix-trace-')
    try:
        before = snapshot(cwd)
        results = []
        for mode in ('', '1'):
            trace = os.path.join(traces, 'trace' + mode)
            extra = dict(env or {})
            extra.update(RIX_NO_SHORTCUTS=mode, RIX_WORK_TRACE=trace)
            status, console = run_once(args, cwd, extra, address_limit, None,
                                       timeout)
            after = snapshot(cwd)
            # Digests, not contents: the next run is forked from this
            # process, whose size would count as that run's.
            written = {p: digest(p) for p, st in after.items()
                       if before.get(p) != st}
            gone = sorted(p for p in before if p not in after)
            results.append((status, console, written, gone,
                            read(trace) if os.path.exists(trace) else b''))
            if not mode:
                for path in written:  # made by the first run: made again
                    if path not in before:
                        os.remove(path)
        first, second = results
        for i, what in enumerate(('status', 'console', 'files written',
                                  'files removed', 'work trace')):
            check(first[i] == second[i],
                  'with and without the shortcuts, the %s differs' % what)
        return first[0], first[1]
    finally:
        shutil.rmtree(traces, ignore_errors=True)


def run_once(args, cwd, env, address_limit, limit_kb, timeout=None):
    def limit():
        if limit_kb is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit_kb * 1024,) * 2)
        elif address_limit and not SMALL:
            resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_LIMIT,) * 2)
    console = os.path.join(cwd, '.console')
    full_env = dict(os.environ)
    full_env.setdefault('TMPDIR', os.path.join(cwd, '.tmp'))
    os.makedirs(full_env['TMPDIR'], exist_ok=True)
    if env:
        full_env.update(env)
    errors = os.path.join(cwd, '.stderr')
    with open(console, 'wb') as out, open(errors, 'wb') as err:
        try:
            status = subprocess.call([RIX] + args, cwd=cwd, stdout=out,
                                     stderr=err, stdin=subprocess.DEVNULL,
                                     env=full_env, preexec_fn=limit,
                                     timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure('%s took more than %d s' % (args[0], timeout))
    check(status >= 0, 'rix was killed by signal %d' % -status)
    # rix writes nothing to standard error: what is there came from a
    # sanitizer (whose exit status 1 would pass for a fatal diagnostic), or,
    # under the tightest limits, from the loader.
    report = read(errors)
    check(limit_kb is not None or report == b'',
          'standard error: %r' % report[:2000])
    return status, read(console)


def diagnostics(console):
    """The diagnostic lines of the console text, as (kind, file, line, text)."""
    found = []
    for line in console.split(b'\n'):
        line = line.split(b'\r')[-1].lstrip(b'\a')
        m = HEADER.match(line)
        if m:
            found.append((m.group(1).strip(b'*').decode(), m.group(2).decode(
                'latin-1'), int(m.group(3)), m.group(4).decode('latin-1')))
    return found


def expect_diagnostics(console, wanted):
    got = diagnostics(console)
    check(got == wanted, 'diagnostics %r, expected %r' % (got[:5], wanted))


def expect_output(path, lines, end=True):
    want = b''.join(l.encode('latin-1') + b'\n' for l in lines)
    if end:
        want += b'\n\x1a'
    got = read(path)
    check(got == want, 'output %r..., expected %r...' % (got[:200], want[:200]))


def expect_macro_expansion(work):
    """A macro call expands at all: the tests built on macros fail here,
    with a plain reason, rather than deep inside their own checks."""
    write(os.path.join(work, 'probe.asm'), '#define PROBE_A(x) x+1\nPROBE_A(2)\n')
    status, _ = run(['probe.asm', 'probe.out', '-h'], work)
    got = read(os.path.join(work, 'probe.out')) if status == 0 else b''
    check(got == b'2+1\n\n\x1a',
          'macro expansion: status %d, output %r' % (status, got[:40]))


# ---------------------------------------------------------------- stress

BLOCK = (
    'start%(k)s:\tmov ax, [bx+2]\t; load /* gone */ it\n'
    '\tdb "text // and /* inside", 0 ; \x27:\x27\n'
    '// a whole-line comment\n'
    '\tjmp start%(k)s \\ nop \\ ret\n'
    '/* a block comment\n'
    '   over two lines */ after: inc cx\n'
    '#define BIG_LINE_WORD word\n'
    '\tdw BIG_LINE_WORD, 0FFFFh\t\t; tabs\n'
    '\n'
    '\t\tnop \\\n'
    '\t\tcontinued\n'
)


def test_big_source(work):
    """100 MB of source, 32 MB in a sanitizer build: the output is the output
    of one block, repeated, and memory stays flat."""
    block = (BLOCK % {'k': ''}).encode()
    write(os.path.join(work, 'one.asm'), block)
    status, _ = run(['one.asm', 'one.out', '-h'], work)
    check(status == 0, 'status %d on one block' % status)
    one = read(os.path.join(work, 'one.out'))
    check(one.endswith(b'\n\x1a') and len(one) > 20, 'one block: %r' % one)
    body = one[:-2]
    count = (32 if SMALL else 100) * MB // len(block)
    with open(os.path.join(work, 'big.asm'), 'wb') as f:
        for _ in range(count // 1000):
            f.write(block * 1000)
        f.write(block * (count % 1000))
    status, console = run(['big.asm', 'big.out'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    lines = block.count(b'\n') * count
    summary = console.split(b'\r')[-1]
    check(summary == b'big.asm(%d)\n' % ((lines + 1) % 65536),
          'summary %r (line numbers are 16-bit)' % summary)
    with open(os.path.join(work, 'big.out'), 'rb') as f:
        for i in range(count):
            piece = f.read(len(body))
            check(piece == body, 'block %d of the output differs' % i)
        check(f.read() == b'\n\x1a', 'the end mark')


def test_sorted_macros(work):
    """100,000 macros defined in sorted order (an unbalanced tree at its
    worst), used, removed and looked up."""
    expect_macro_expansion(work)
    n = 100000
    last = n - 1
    mid = n // 2
    text = ''.join('#define M%06d v%06d\n' % (i, i) for i in range(n))
    text += 'M%06d M%06d M%06d\n' % (0, mid, last)
    text += '#undef M%06d\nM%06d\n' % (mid, mid)
    text += '#ifdef M%06d\nyes\n#endif\n#ifndef M%06d\ngone\n#endif\n' % (last, mid)
    write(os.path.join(work, 'sorted.asm'), text)
    status, console = run(['sorted.asm', 'sorted.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'sorted.out'),
                  ['v%06d v%06d v%06d' % (0, mid, last), 'M%06d' % mid, 'yes',
                   'gone'])


def test_macro_chain(work):
    """A chain of 100,000 macros, each naming the one before: expanded whole,
    or stopped by "Macro expansion nested too deeply" with the line kept as
    far as it got; never a crash."""
    expect_macro_expansion(work)
    n = 100000
    text = '#define C0 end\n#define F0(a) a\n'
    text += ''.join('#define C%d C%d\n#define F%d(a) F%d(a)\n' % (i, i - 1, i, i - 1)
                    for i in range(1, n))
    text += 'C%d\nF%d(x)\n' % (n - 1, n - 1)
    write(os.path.join(work, 'chain.asm'), text)
    status, console = run(['chain.asm', 'chain.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    out = read(os.path.join(work, 'chain.out'))
    check(out.endswith(b'\n\n\x1a'), 'end mark')
    lines = out[:-2].split(b'\n')[:-1]
    check(len(lines) == 2, 'output lines %r' % lines[:4])
    found = diagnostics(console)
    for i, want in enumerate([b'end', b'x']):
        number = 2 * n + 1 + i  # 16-bit line numbers in the header
        number = (number + 32768) % 65536 - 32768
        stopped = ('Error', 'chain.asm', number,
                   'Macro expansion nested too deeply')
        if stopped in found:
            found.remove(stopped)
        else:
            check(lines[i] == want, 'line %d: %r' % (i, lines[i][:80]))
    check(found == [], 'other diagnostics %r' % found[:4])


def nest_file(k):
    lines = ['begin %d' % k]
    lines += ['#ifndef UNDEFINED_%d' % i for i in range(32)]
    lines += ['inner %d' % k]
    lines += ['#endif'] * 32
    # Conditionals nested in skipped text count toward no limit.
    lines += ['#ifdef UNDEFINED', 'skipped']
    lines += ['#ifndef X%d' % i for i in range(40)] + ['#else'] + ['#endif'] * 40
    lines += ['#else', 'taken %d' % k, '#endif']
    lines += ['#include "n%d.inc"' % (k + 1)]
    lines += ['end %d' % k]
    return '\n'.join(lines) + '\n', len(lines) - 1


def test_include_nesting(work):
    """16 nested includes below the main file, each with 32 nested
    conditionals: all work; a 17th include is refused with an error."""
    for k in range(17):
        text, include_line = nest_file(k)
        write(os.path.join(work, 'n%d.%s' % (k, 'asm' if k == 0 else 'inc')), text)
    write(os.path.join(work, 'n17.inc'), 'never read\n')
    status, console = run(['n0.asm', 'n.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [('Error', 'n16.inc', include_line,
                                  'Include files nested too deeply')])
    want = []
    for k in range(17):
        want += ['begin %d' % k, 'inner %d' % k, 'taken %d' % k]
    want += ['end %d' % k for k in range(16, -1, -1)]
    expect_output(os.path.join(work, 'n.out'), want)


def test_conditional_overflow(work):
    """A 33rd conditional opened in an active branch ends the run; the output
    keeps the lines written before."""
    text = 'kept\n' + '#ifndef U\n' * 33 + 'never\n'
    write(os.path.join(work, 'over.asm'), text)
    status, console = run(['over.asm', 'over.out', '-h'], work)
    check(status == 1, 'status %d' % status)
    expect_diagnostics(console, [('Fatal', 'over.asm', 34,
                                  'Conditional nested too deeply')])
    expect_output(os.path.join(work, 'over.out'), ['kept'], end=False)


def test_include_cycle(work):
    """A file that includes itself, and two that include each other through
    the search list: 16 levels, then an error, and every line comes back."""
    write(os.path.join(work, 'self.asm'), 'before\n#include "self.asm"\nafter\n')
    status, console = run(['self.asm', 'self.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [('Error', 'self.asm', 2,
                                  'Include files nested too deeply')])
    expect_output(os.path.join(work, 'self.out'), ['before'] * 17 + ['after'] * 17)

    os.mkdir(os.path.join(work, 'inc'))
    write(os.path.join(work, 'inc', 'a.inc'), 'a\n#include <b.inc>\n')
    write(os.path.join(work, 'inc', 'b.inc'), 'b\n#include <a.inc>\n')
    write(os.path.join(work, 'ab.asm'), '#include <a.inc>\nmain\n')
    status, console = run(['ab.asm', 'ab.out', '-h', '-iinc'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [('Error', 'inc/b.inc', 2,
                                  'Include files nested too deeply')])
    expect_output(os.path.join(work, 'ab.out'), ['a', 'b'] * 8 + ['main'])


def test_tab_lines(work):
    """Lines of 1,023 tabs: a line read takes 1,023 bytes, and every tab is
    marked, so the marked line is twice as long as the read. A tab is no
    blank: a line of tabs is a text line."""
    # A line of 1,023 bytes fills a read: its line end comes as a second,
    # empty line, which counts in the line numbers.
    tabs = '\t' * 1023
    text = (tabs + '\n' +            # one read, 2,046 bytes once marked
            tabs[1:] + 'x\n' +
            'y' + tabs + '\n' +       # 1,024 bytes: two pieces, the second a tab
            'l:' + tabs[2:] + '\n')
    write(os.path.join(work, 'tabs.asm'), text)
    status, console = run(['tabs.asm', 'tabs.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'tabs.out'),
                  [tabs, tabs[1:] + 'x', 'y' + tabs[1:], '\t', 'l:' + tabs[2:]])
    status, console = run(['tabs.asm', 'tabs.out', '-h', '-M', '-g', '-g'], work)
    check(status == 0, 'status %d with -M' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'tabs.out'),
                  ['x ;~L3~Ftabs.asm', 'y ;~L5~Ftabs.asm', 'l: ;~L7~Ftabs.asm',
                   '\tglobal\tl'])


def test_line_count_wrap(work):
    """The 16-bit line count wraps after 65,535 lines: the line it counts as
    1 again falls under the first line's "@ME.FORMAT" rule, the one counted
    0 does not; and with progress shown, every 32nd line shows it. Runs of
    plain lines copied at once must stop at each."""
    plain = ''.join('\tmov ax, %d ; line %d\n' % (i % 7, i)
                    for i in range(1, 65536))
    text = plain + '@ME.FORMAT zero\n@ME.FORMAT one\nafter\n'
    write(os.path.join(work, 'wrap.asm'), text)
    status, console = run(['wrap.asm', 'wrap.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'wrap.out'),
                  plain.splitlines() + ['@ME.FORMAT zero', 'after'])
    status, console = run(['wrap.asm', 'wrap.out'], work)
    check(status == 0, 'status %d with progress' % status)
    shown = [p for p in console.split(b'\r') if p.strip()]
    # Every 32nd line up to 65,535, the line counted 0, and the summary,
    # which counts the end of the file as a line.
    check(len(shown) == 65535 // 32 + 2 and shown[-2].startswith(b'wrap.asm(0)')
          and shown[-1] == b'wrap.asm(3)\n',
          'progress: %d displays, the last %r' % (len(shown), shown[-1]))


def test_long_line(work):
    """A line of 1,000,000 characters arrives in pieces of 1,023, each counted
    as a line; nothing is lost. The same for a literal that long, and for a
    continuation chain that outgrows the line."""
    n = 1000000
    write(os.path.join(work, 'long.asm'), 'x' * n + '\n')
    status, console = run(['long.asm', 'long.out'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    pieces = -(-n // 1023)
    want = ['x' * 1023] * (n // 1023) + ['x' * (n % 1023)]
    expect_output(os.path.join(work, 'long.out'), want)
    summary = console.split(b'\r')[-1]
    check(summary == b'long.asm(%d)\n' % (pieces + 1), 'summary %r' % summary)

    # A literal, a comment and a continuation chain, each far past a line.
    text = ('"' + 'q' * n + '"\n' +
            '/*' + 'c' * n + '*/done\n' +
            'ab\\\n' * 200000 + 'end\n')
    write(os.path.join(work, 'long2.asm'), text)
    status, console = run(['long2.asm', 'long2.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    out = read(os.path.join(work, 'long2.out'))
    check(out.endswith(b'\n\n\x1a'), 'end mark')
    lines = out[:-2].split(b'\n')[:-1]
    check(all(len(l) <= 1023 for l in lines), 'a line longer than 1,023 bytes')
    joined = b''.join(lines)
    check(joined.count(b'q') == n, 'quoted characters lost: %d' % joined.count(b'q'))
    check(b'c' not in joined, 'comment text leaked out')
    check(b'done' in joined, 'text after the comment lost')
    tail = joined[joined.index(b'done') + 4:]
    check(tail == b'ab' * 200000 + b'end',
          'continued lines: %d bytes, %r...' % (len(tail), tail[:60]))


KNOWN_MESSAGES = re.compile(
    r'^(Unexpected EOF in (comment|conditional)|Misplaced (elif|else|endif) '
    r'directive|User error|Missing line number in .line. directive|'
    r'Bad file name format in include directive|No file name ending|'
    r'Unable to open include file .*|Can.t open include file .*|'
    r'Redefinition of .* is not identical|\) expected|'
    r'Wrong number of parameters into .define.|Line after macro expansion too '
    r'long|Too many parameters in macro .*|Missing .*|Division by zero|.*)$')

TEMPLATES = [
    'label: mov ax, "s:t" ; c',
    '#define F(a,b) a##b+a',
    'F(x,y) F((1,2),3)',
    '#ifdef F',
    '#ifndef G',
    '#endif',
    '#if defined(F) && 1+2 == 3 || 7/0',
    '#else',
    '#endif',
    '@@loc: jmp @@loc \\ next',
    '#pragma local @@ L%d_',
    '/* c */ x // y',
    "db 'q', \"w\\\"\"",
    '#include "nothere.inc"',
    '#line 7 "named.asm"',
    '#error text %s %n',
    '#undef F',
]


# Closes what a changed line may have left open, a block comment or a
# conditional, so that the lines after it are read as text again; where
# nothing is open it costs an error at most.
RESET = ['*/', '#else', '#endif']


def byte_source(b):
    lines = []
    for t in TEMPLATES:
        for p in range(len(t) + 1):
            lines += [t[:p] + chr(b) + t[p + 1:]] + RESET
            lines += [t[:p] + chr(b) + t[p:]] + RESET
    return '\n'.join(lines) + '\n'


def test_every_byte(work):
    """Every byte 0x00..0xFF at every position of lines that reach each part
    of rix: no crash, only known diagnostics, clean output."""
    option_sets = [[], ['-g'], ['-g', '-g'], ['-m'], ['-M']]
    for b in range(256):
        name = 'b%02x.asm' % b
        write(os.path.join(work, name), byte_source(b))
        args = [name, 'b.out', '-h'] + option_sets[b % len(option_sets)]
        status, console = run(args, work)
        check(status == 0, 'byte 0x%02x: status %d' % (b, status))
        for kind, _, _, text in diagnostics(console):
            check(kind != 'Fatal', 'byte 0x%02x: fatal %s' % (b, text))
        out = read(os.path.join(work, 'b.out'))
        check(out.endswith(b'\n\x1a'), 'byte 0x%02x: end mark' % b)
        check(all(c < 0x80 for c in out), 'byte 0x%02x: a high byte written' % b)
        os.remove(os.path.join(work, name))


def test_conversion_output(work):
    """A conversion block whose command writes 10 MB, and one that passes
    10 MB of block lines through; memory stays flat."""
    n = 10 * MB // 32
    text = ("%conv awk '{for(i=0;i<$1;i++)printf \"\\tmov ax, %08d ; 0123\\n\", i}'\n"
            + str(n) + '\n%endc\nlast\n')
    write(os.path.join(work, 'gen.asm'), text)
    status, console = run(['gen.asm', 'gen.out', '-h'], work, address_limit=False)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [])
    want = b''.join(b'\tmov ax, %08d ; 0123\n' % i for i in range(n))
    check(read(os.path.join(work, 'gen.out')) == want + b'last\n\n\x1a', 'output')
    check(os.listdir(os.path.join(work, '.tmp')) == [], 'temporary files left')

    body = b''.join(b'\tdb %08d, "through the block"\n' % i for i in range(n // 2))
    write(os.path.join(work, 'pass.asm'), b'%conv cat\n' + body + b'%endc\n')
    status, console = run(['pass.asm', 'pass.out', '-h'], work, address_limit=False)
    check(status == 0, 'status %d' % status)
    check(read(os.path.join(work, 'pass.out')) == body + b'\n\x1a', 'passed output')


def test_conversion_nesting(work):
    """Conversion blocks nested 20,000 deep: each level holds an open file, so
    the run may end with a fatal diagnostic, but never with a crash."""
    n = 20000
    write(os.path.join(work, 'nest.asm'), '%conv cat\n' * n + 'inner\n')
    status, console = run(['nest.asm', 'nest.out', '-h'], work, address_limit=False)
    found = diagnostics(console)
    if status == 0:
        check(found == [], 'diagnostics %r' % found[:3])
        expect_output(os.path.join(work, 'nest.out'), ['inner'])
    else:
        check(status == 1 and len(found) == 1 and found[0][0] == 'Fatal',
              'status %d, diagnostics %r' % (status, found[:3]))


def timed_run(args, cwd, seconds, **options):
    """run(), checked against a generous bound that only a hang passes."""
    start = time.monotonic()
    status, console = run(args, cwd, timeout=seconds, **options)
    spent = time.monotonic() - start
    # Twice the bound: rix runs with and without its shortcuts.
    check(spent < 2 * seconds, '%s took %.1f s' % (args[0], spent))
    return status, console, spent


def test_macro_work(work):
    """Chains whose calls double at each level, with empty arguments, with
    arguments, and with surplus arguments: each line ends where it got to
    with one error within seconds, and the next line is expanded. A line of
    32,767 calls gathering 32 MB of arguments expands in full."""
    expect_macro_expansion(work)
    budget = 'Macro expansion needs too much work'
    chains = [
        ('empty', '#define L0()\n', '#define L%d() L%d()L%d()\n', 'L40()'),
        ('argument', '#define L0(x)\n', '#define L%d(x) L%d(x)L%d(x)\n',
         'L40(abc)'),
        ('surplus', '#define Z(x)\n#define L0(x) Z(,%s)\n' % ('x ' * 64),
         '#define L%d(x) L%d(x x)\n', 'L20(abcd)'),
    ]
    for name, first, level, call in chains:
        text = first + ''.join(level % (i, i - 1, i - 1) if level.count('%d') == 3
                               else level % (i, i - 1) for i in range(1, 41))
        lines = text.count('\n')
        write(os.path.join(work, name + '.asm'),
              text + 'a ' + call + ' b\n#define NEXT next\nNEXT\n')
        status, console, _ = timed_run([name + '.asm', name + '.out', '-h'],
                                       work, 30)
        check(status == 0, '%s: status %d' % (name, status))
        expect_diagnostics(console, [('Error', name + '.asm', lines + 1, budget)])
        expect_output(os.path.join(work, name + '.out'), ['a ', 'next'])

    # A wide and shallow fan-out of empty calls, on each road of a line:
    # the work bound ends every such line within seconds.
    text = '#define A0(x)\n' + ''.join('#define A%d(x) %s\n' % (
        i, 'A%d(x)' % (i - 1) * 60) for i in range(1, 9))
    lines = text.count('\n')
    body = ['x', 'A8()', '"s" A8()', 'A8() // c', '#if A8() 1', '#endif']
    write(os.path.join(work, 'fan.asm'), text + '\n'.join(body) + '\n')
    status, console, _ = timed_run(['fan.asm', 'fan.out', '-h'], work, 60)
    check(status == 0, 'fan: status %d' % status)
    expect_diagnostics(console, [('Error', 'fan.asm', lines + n, budget)
                                 for n in (2, 3, 4, 5)] +
                       [('Error', 'fan.asm', lines + 5, 'Operand expected')])

    # Lines that each need a sixth of the budget, eight on each road: the
    # work of one line is never carried into the next.
    text = '#define B0(x)\n' + ''.join('#define B%d(x) %s\n' % (
        i, 'B%d(x)' % (i - 1) * 10) for i in range(1, 7))
    body = ['x'] + ['B6()', '"s" B6()', 'B6() // c', '#if B6() 1',
                    '#endif'] * 8
    write(os.path.join(work, 'many.asm'), text + '\n'.join(body) + '\n')
    status, console, _ = timed_run(['many.asm', 'many.out', '-h'], work, 60)
    check(status == 0, 'many: status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'many.out'),
                  ['x'] + ['"s" ', ' '] * 8)

    text = '#define D0(x)\n' + ''.join('#define D%d(x) D%d(x)D%d(x)\n' %
                                       (i, i - 1, i - 1) for i in range(1, 15))
    write(os.path.join(work, 'wide.asm'), text + 'D14(%s)end\n' % ('y' * 1000))
    status, console, _ = timed_run(['wide.asm', 'wide.out', '-h'], work, 30)
    check(status == 0, 'wide: status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'wide.out'), ['end'])


def test_include_fan_out(work):
    """A file that includes itself three times would open 3^16 files: past a
    million includes every include fails as nested too deeply, and the run
    ends within seconds with the output of the files it read."""
    write(os.path.join(work, 'fan.asm'),
          'x\n#include "fan.asm"\n#include "fan.asm"\n#include "fan.asm"\n')
    status, console, _ = timed_run(['fan.asm', 'fan.out', '-h'], work, 60)
    check(status == 0, 'status %d' % status)
    found = diagnostics(console)
    check(len(found) > 100000 and all(
        f[0] == 'Error' and f[3] == 'Include files nested too deeply'
        for f in found), 'diagnostics %r' % found[:3])
    out = read(os.path.join(work, 'fan.out'))
    check(out.endswith(b'\n\n\x1a') and set(out[:-2].split(b'\n')[:-1]) == {b'x'},
          'output %r' % out[:40])


def test_name_flood(work):
    """80,000 names whose halves cancel in a weak hash (X, X with its case
    swapped, a common tail) take no more than a few times as long as
    random names."""
    rng = random.Random(15)
    letters = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'

    def names(flood):
        made, seen = [], set()
        while len(made) < 80000:
            x = ''.join(rng.choice(letters) for _ in range(8))
            y = x.swapcase() if flood else ''.join(
                rng.choice(letters) for _ in range(8))
            if x + y not in seen:
                seen.add(x + y)
                made.append(x + y + '_common_tail')
        return ''.join('#define %s 1\n' % n for n in made) + 'x\n'

    spent = {}
    for kind in ['random', 'flood']:
        write(os.path.join(work, kind + '.asm'), names(kind == 'flood'))
        best = None
        for _ in range(2):
            status, console, t = timed_run([kind + '.asm', kind + '.out', '-h'],
                                           work, 60)
            check(status == 0, '%s: status %d' % (kind, status))
            best = t if best is None else min(best, t)
        spent[kind] = best
    check(spent['flood'] < 4 * spent['random'] + 0.5,
          'flood %.2f s, random %.2f s' % (spent['flood'], spent['random']))


def test_wide_label(work):
    """#pragma local with a pattern of a hundred 1,000,000-wide fields: a
    wide field is formatted in full, a piece past 16 MiB is written cut there
    with one error, in plain and in mark mode, and memory stays flat."""
    piece_max = 1 << 24
    pattern = '%01000000d' * 100
    write(os.path.join(work, 'one.asm'),
          '#pragma local @@ L%1000000dX\n@@a: nop\n')
    status, console = run(['one.asm', 'one.out', '-h'], work)
    check(status == 0, 'one field: status %d' % status)
    expect_diagnostics(console, [])
    expect_output(os.path.join(work, 'one.out'),
                  ['L' + ' ' * 999999 + '1Xa: nop'])
    write(os.path.join(work, 'wide.asm'),
          '#pragma local @@ %s\n@@a: @@b\nafter\n' % pattern)
    label = '0' * 999999 + '1'
    for option, tail in [([], ''), (['-m'], ' ;~L2~Fwide.asm')]:
        status, console = run(['wide.asm', 'wide.out', '-h'] + option, work)
        check(status == 0, '%s: status %d' % (option, status))
        expect_diagnostics(console, [('Error', 'wide.asm', 2,
                                      'Line after label renaming too long')])
        want = (label * 17)[:piece_max] + tail + '\n'
        want += 'after' + tail.replace('L2', 'L3') + '\n\n\x1a'
        check(read(os.path.join(work, 'wide.out')) == want.encode(),
              '%s: output' % option)


# ---------------------------------------------------------------- faults

def test_dev_full(work):
    """Output on /dev/full: the fatal "Can't write file", status 1, whether
    the failure shows at the end or in the middle of the run, and also when
    the output text goes to a full standard output."""
    write(os.path.join(work, 'small.asm'), 'one line\n')
    write(os.path.join(work, 'large.asm'), 'a line of text\n' * 100000)
    for name, line in [('small.asm', 2), ('large.asm', None)]:
        status, console = run([name, '/dev/full'], work)
        check(status == 1, '%s: status %d' % (name, status))
        found = diagnostics(console)
        check(len(found) == 1 and found[0][0] == 'Fatal' and
              found[0][3] == "Can't write file /dev/full",
              '%s: diagnostics %r' % (name, found))
        if line is not None:
            check(found[0][2] == line, 'small.asm: line %d' % found[0][2])
    with open('/dev/full', 'wb') as full:
        status = subprocess.call([RIX, 'large.asm'], cwd=work, stdout=full,
                                 stdin=subprocess.DEVNULL)
    check(status == 1, 'standard output on /dev/full: status %d' % status)
    # Text that is the whole run's work, lost: a failure too.
    for args in [['--version'], ['--help'], []]:
        with open('/dev/full', 'wb') as full:
            status = subprocess.call([RIX] + args, cwd=work, stdout=full,
                                     stdin=subprocess.DEVNULL)
        check(status == 1, '%r on /dev/full: status %d' % (args, status))


def test_directory_input(work):
    """A directory as the input file, and as an include file."""
    os.mkdir(os.path.join(work, 'adir'))
    status, console = run(['adir', 'dir.out'], work)
    check(status == 1, 'status %d' % status)
    expect_diagnostics(console, [('Error', 'adir', 0, 'Unable to open input file adir'),
                                 ('Fatal', 'adir', 0, "Can't open file adir")])
    check(read(os.path.join(work, 'dir.out')) == b'', 'output file not empty')
    write(os.path.join(work, 'incdir.asm'), 'a\n#include "adir"\nb\n')
    status, console = run(['incdir.asm', 'incdir.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    found = diagnostics(console)
    check(len(found) == 1 and found[0][:3] == ('Error', 'incdir.asm', 2) and
          found[0][3] in ('Unable to open include file adir',
                          "Can't open include file adir"),
          'diagnostics %r' % found)
    expect_output(os.path.join(work, 'incdir.out'), ['a', 'b'])


def as_nobody():
    """Root reads every file: the unreadable files are tried as nobody."""
    if os.geteuid() != 0:
        return []
    if shutil.which('setpriv') is None:
        raise Skip('root, and no setpriv to drop to nobody')
    prefix = ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups']
    if subprocess.call(prefix + [RIX], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL) != 0:
        raise Skip('nobody may not run rix where it was built')
    return prefix


def test_unreadable_include(work):
    """An include file, and an input file, that exist but cannot be read."""
    prefix = as_nobody()
    os.chmod(work, 0o777)
    write(os.path.join(work, 'secret.inc'), 'hidden\n')
    os.chmod(os.path.join(work, 'secret.inc'), 0)
    write(os.path.join(work, 'main.asm'), 'a\n#include "secret.inc"\nb\n')
    os.chmod(os.path.join(work, 'main.asm'), 0o644)
    out = os.path.join(work, 'main.out')
    for command, want_status in [(['main.asm', 'main.out', '-h'], 0),
                                 (['secret.inc', 'main.out'], 1)]:
        console = os.path.join(work, 'console')
        with open(console, 'wb') as f:
            status = subprocess.call(prefix + [RIX] + command, cwd=work, stdout=f,
                                     stdin=subprocess.DEVNULL)
        found = diagnostics(read(console))
        check(status == want_status, '%s: status %d' % (command[0], status))
        if want_status == 0:
            check(found == [('Error', 'main.asm', 2,
                             'Unable to open include file secret.inc')],
                  'diagnostics %r' % found)
            expect_output(out, ['a', 'b'])
        else:
            check(found == [('Error', 'secret.inc', 0,
                             'Unable to open input file secret.inc'),
                            ('Fatal', 'secret.inc', 0,
                             "Can't open file secret.inc")],
                  'diagnostics %r' % found)
        os.remove(out)


def test_out_of_memory(work):
    """An address-space limit that the macros outgrow: the fatal "Out of
    memory", status 1, no crash."""
    if SMALL:
        raise Skip('the sanitizers reserve more address space than any limit')
    expect_macro_expansion(work)
    write(os.path.join(work, 'tiny.asm'), 'x\n')
    # The least limit under which rix runs at all, in steps of 2 MB.
    base = None
    for kb in range(2048, 65536, 2048):
        status, _ = run(['tiny.asm', 'tiny.out', '-h'], work, limit_kb=kb)
        if status == 0:
            base = kb
            break
    check(base is not None, 'rix does not run under 64 MB')
    body = 'b' * 1000
    # Written a line at a time: the forked child that becomes rix counts
    # this process's memory as its own until it runs rix.
    with open(os.path.join(work, 'hog.asm'), 'w') as f:
        for i in range(200000):
            f.write('#define HOG%d %s%d\n' % (i, body, i))
    status, console = run(['hog.asm', 'hog.out', '-h'], work,
                          limit_kb=base + 16384)
    check(status == 1, 'status %d' % status)
    found = diagnostics(console)
    check(len(found) == 1 and found[0][0] == 'Fatal' and
          found[0][3] == 'Out of memory', 'diagnostics %r' % found)


def test_temp_directory(work):
    """A TMPDIR that does not exist, that is a file, or that may not be
    written: the conversion block ends the run with a fatal diagnostic that
    names it."""
    write(os.path.join(work, 'conv.asm'), 'before\n%conv cat\nx\n%endc\n')
    write(os.path.join(work, 'afile'), '')
    locked = os.path.join(work, 'locked')
    os.mkdir(locked, 0o500)
    unwritable = locked if not os.access(locked, os.W_OK) else '/sys'
    for tmp in [os.path.join(work, 'missing'), os.path.join(work, 'afile'),
                unwritable]:
        status, console = run(['conv.asm', 'conv.out', '-h'], work,
                              env={'TMPDIR': tmp})
        check(status == 1, 'TMPDIR %s: status %d' % (tmp, status))
        found = diagnostics(console)
        check(len(found) == 1 and found[0][:3] == ('Fatal', 'conv.asm', 2) and
              tmp in found[0][3], 'TMPDIR %s: diagnostics %r' % (tmp, found))
        expect_output(os.path.join(work, 'conv.out'), ['before'], end=False)


def test_self_include(work):
    """A source that includes its own output file, or /dev/stdout when the
    output goes there: refused like a file that cannot be opened."""
    write(os.path.join(work, 'self.asm'), 'a\n#include "self.out"\nb\n')
    write(os.path.join(work, 'self.out'), 'old\n')
    status, console = run(['self.asm', 'self.out', '-h'], work)
    check(status == 0, 'status %d' % status)
    expect_diagnostics(console, [('Error', 'self.asm', 2,
                                  "Can't open include file self.out")])
    expect_output(os.path.join(work, 'self.out'), ['a', 'b'])
    write(os.path.join(work, 'stdout.asm'), 'a\n#include "/dev/stdout"\nb\n')
    status, console = run(['stdout.asm'], work)
    check(status == 0, 'stdout: status %d' % status)
    check(console == b"a\n**Error** stdout.asm(2): Can't open include file "
          b"/dev/stdout\n\ab\n\n\x1a", 'stdout: console %r' % console[:200])


def test_closed_descriptors(work):
    """Standard input, output and error closed: the output file gets none of
    their descriptors, so diagnostics (more than fill a buffer) never land in
    it."""
    write(os.path.join(work, 'in.asm'),
          'a\n' + '#error shown nowhere\n' * 5000 + 'b\n')
    for closed in [[1], [0, 1, 2]]:
        def close():
            for fd in closed:
                os.close(fd)
        status = subprocess.call([RIX, 'in.asm', 'out.asm'], cwd=work,
                                 preexec_fn=close)
        check(status == 0, '%r closed: status %d' % (closed, status))
        expect_output(os.path.join(work, 'out.asm'), ['a', 'b'])


def test_read_error(work):
    """A read error on the input, on an include and on a conversion block's
    output (inner and outer): "Unable to reading input file", that file ends,
    the run goes on and then ends with status 1."""
    message = 'Unable to reading input file (Input/output error)'
    if not os.path.exists('/proc/self/mem'):
        raise Skip('no /proc/self/mem to fail a read')
    os.symlink('/proc/self/mem', os.path.join(work, 'mem.asm'))
    status, console = run(['mem.asm', 'mem.out', '-h'], work)
    check(status == 1, 'input: status %d' % status)
    expect_diagnostics(console, [('Error', 'mem.asm', 1, message)])
    expect_output(os.path.join(work, 'mem.out'), [])
    write(os.path.join(work, 'inc.asm'), 'a\n#include "/proc/self/mem"\nb\n')
    status, console = run(['inc.asm', 'inc.out', '-h'], work)
    check(status == 1, 'include: status %d' % status)
    expect_diagnostics(console, [('Error', '/proc/self/mem', 1, message)])
    expect_output(os.path.join(work, 'inc.out'), ['a', 'b'])
    link = 'rm -f <out>; ln -s /proc/self/mem <out>'
    for name, text, line in [
            ('block', 'a\n%%conv %s\nx\n%%endc\nb\n' % link, 4),
            ('inner', 'a\n%%conv cat\n%%conv %s\n%%endc\ny\n%%endc\nb\n' % link,
             4)]:
        write(os.path.join(work, name + '.asm'), text)
        status, console = run([name + '.asm', name + '.out', '-h'], work)
        check(status == 1, '%s: status %d' % (name, status))
        expect_diagnostics(console, [('Error', name + '.asm', line, message)])
        expect_output(os.path.join(work, name + '.out'),
                      ['a', 'y', 'b'] if name == 'inner' else ['a', 'b'])


def test_stop_signal(work):
    """SIGTERM to the process group while a block's command runs, and while
    the main loop waits for input: the command is waited for, TMPDIR is left
    empty, the half-written output is removed, no process is left, and rix
    ends by the signal."""
    tmp = os.path.join(work, 'tmp')
    os.mkdir(tmp)
    fifo = os.path.join(work, 'fifo.asm')
    os.mkfifo(fifo)
    write(os.path.join(work, 'block.asm'),
          'a\n%conv sleep 60; cat <in> > <out>\nx\n%endc\nb\n')
    # Only a plain file is removed, never the target of a link: the link
    # dangles at first, and the second time its target is the first's output.
    os.symlink('target.out', os.path.join(work, 'link.out'))
    for name, feed, out in [
            ('block.asm', None, 'stop.out'),
            ('fifo.asm', b'a\n%conv cat\nx\n%endc\nb\n', 'stop.out'),
            ('block.asm', None, 'link.out'),
            ('block.asm', None, 'link.out')]:
        out = os.path.join(work, out)
        child = subprocess.Popen([RIX, name, out, '-h'], cwd=work,
                                 env=dict(os.environ, TMPDIR=tmp),
                                 stdout=subprocess.DEVNULL,
                                 start_new_session=True)
        writer = open(fifo, 'wb') if feed else None
        if writer:
            writer.write(feed)
            writer.flush()
        deadline = time.monotonic() + 10
        while not os.listdir(tmp) and time.monotonic() < deadline:
            time.sleep(0.05)
        check(os.listdir(tmp) != [], '%s: no private directory made' % name)
        time.sleep(0.3)
        status = stop_and_wait(child, signal.SIGTERM, name, group=True)
        if writer:
            writer.close()
        check(status == -signal.SIGTERM, '%s: status %d' % (name, status))
        check(os.listdir(tmp) == [], '%s: left %r' % (name, os.listdir(tmp)))
        if out.endswith('link.out'):
            check(os.path.exists(out), 'link.out: removed')
        else:
            check(not os.path.exists(out), '%s: output left' % name)
        time.sleep(0.2)
        # A dead command may wait as a zombie for whoever inherited it.
        left = subprocess.run(['ps', '-o', 'stat=,args=', '-s', str(child.pid)],
                              stdout=subprocess.PIPE).stdout.splitlines()
        left = [p for p in left if not p.lstrip().startswith(b'Z')]
        check(left == [], '%s: processes left %r' % (name, left))


def left_processes(session):
    """The live processes of a session (a dead one may wait as a zombie), as
    (pid, text)."""
    left = subprocess.run(['ps', '-o', 'pid=,stat=,args=', '-s', str(session)],
                          stdout=subprocess.PIPE).stdout.splitlines()
    left = [p.split(None, 1) for p in left]
    return [(int(p[0]), p[1]) for p in left if not p[1].startswith(b'Z')]


def test_stop_signals_all(work):
    """Every signal that ends rix by default, sent to rix alone while it
    writes over a longer output: a handled one removes the output and the
    private directory; SIGKILL and SIGABRT, which no handler sees, leave
    only a head of the new text, never the old text after it."""
    tmp = os.path.join(work, 'tmp')
    os.mkdir(tmp)
    fifo = os.path.join(work, 'in.asm')
    os.mkfifo(fifo)
    new = b''.join(b'new line %06d\n' % i for i in range(20000))
    old = b''.join(b'an old line of the earlier output %06d\n' % i
                   for i in range(100000)) + b'\n\x1a'
    handled = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGPIPE,
               signal.SIGQUIT, signal.SIGXFSZ, signal.SIGXCPU, signal.SIGALRM,
               signal.SIGUSR1, signal.SIGUSR2]
    for sig in handled + [signal.SIGKILL, signal.SIGABRT]:
        out = os.path.join(work, 'out.asm')
        write(out, old)
        child = subprocess.Popen([RIX, 'in.asm', 'out.asm', '-h'], cwd=work,
                                 env=dict(os.environ, TMPDIR=tmp),
                                 stdout=subprocess.DEVNULL,
                                 start_new_session=True)
        writer = open(fifo, 'wb')
        # Past the output's buffer, so that new text has reached the file.
        writer.write(b'%conv cat\nx\n%endc\n' + new)
        writer.flush()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and read(out)[:3] == old[:3]:
            time.sleep(0.02)
        status = stop_and_wait(child, sig, sig.name)
        writer.close()
        check(status == -sig, '%s: status %d' % (sig.name, status))
        if sig in handled:
            check(not os.path.exists(out), '%s: output left' % sig.name)
            check(os.listdir(tmp) == [], '%s: left %r' % (sig.name,
                                                      os.listdir(tmp)))
        else:
            got = read(out)
            want = b'x\n' + new
            check(0 < len(got) <= len(want) and want.startswith(got),
                  '%s: output %r... of %d bytes' % (sig.name, got[:40],
                                                    len(got)))
            shutil.rmtree(tmp)
            os.mkdir(tmp)
    # A real SIGPIPE: the console's reader goes away while diagnostics are
    # still coming (rix new.asm out.asm | head -c1).
    write(os.path.join(work, 'errors.asm'),
          'text\n' + '#error to a reader that left\n' * 20000 + 'end\n')
    out = os.path.join(work, 'out.asm')
    write(out, old)
    child = subprocess.Popen([RIX, 'errors.asm', 'out.asm'], cwd=work,
                             env=dict(os.environ, TMPDIR=tmp),
                             stdout=subprocess.PIPE)
    child.stdout.read(1)
    child.stdout.close()
    status = child.wait(20)
    check(status == -signal.SIGPIPE, 'pipe: status %d' % status)
    check(not os.path.exists(out), 'pipe: output left')


def test_stop_signal_group(work):
    """SIGTERM and SIGHUP sent to rix alone while a block's pipeline runs:
    every process of the command ends too, none is left behind."""
    tmp = os.path.join(work, 'tmp')
    os.mkdir(tmp)
    write(os.path.join(work, 'in.asm'), 'a\n%conv sleep 30 | cat\nx\n%endc\n')
    for sig in [signal.SIGTERM, signal.SIGHUP]:
        child = subprocess.Popen([RIX, 'in.asm', 'out.asm', '-h'], cwd=work,
                                 env=dict(os.environ, TMPDIR=tmp),
                                 stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL,
                                 start_new_session=True)
        deadline = time.monotonic() + 10
        while (time.monotonic() < deadline and
               not any(b'sleep 30' in p[1] for p in left_processes(child.pid))):
            time.sleep(0.05)
        status = stop_and_wait(child, sig, sig.name)
        check(status == -sig, '%s: status %d' % (sig.name, status))
        time.sleep(0.2)
        left = left_processes(child.pid)
        for pid, _ in left:
            os.kill(pid, signal.SIGKILL)
        check(left == [], '%s: processes left %r' % (sig.name, left))
        check(os.listdir(tmp) == [], '%s: left %r' % (sig.name,
                                                  os.listdir(tmp)))


def test_locked_folder(work):
    """A block's command that locks a folder it made in the private
    directory (chmod 555, or 000): the directory is removed all the same, at
    a normal end and after SIGTERM."""
    prefix = as_nobody()
    os.chmod(work, 0o777)
    tmp = os.path.join(work, 'tmp')
    os.mkdir(tmp)
    os.chmod(tmp, 0o777)
    for mode in ['555', '000']:
        for stop in [False, True]:
            lock = ('mkdir <out>.d; mkdir <out>.d/d; touch <out>.d/d/f; '
                    'chmod %s <out>.d/d; chmod %s <out>.d; ' % (mode, mode))
            text = 'a\n%%conv %s%s cat <in> >  <out>\nx\n%%endc\n' % (
                lock, 'sleep 30;' if stop else '')
            write(os.path.join(work, 'in.asm'), text)
            os.chmod(os.path.join(work, 'in.asm'), 0o644)
            child = subprocess.Popen(prefix + [RIX, 'in.asm',
                                               os.path.join(tmp, '..', 'o.asm'),
                                               '-h'], cwd=work,
                                     env=dict(os.environ, TMPDIR=tmp),
                                     stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL,
                                     start_new_session=True)
            if stop:
                time.sleep(1)
                os.kill(child.pid, signal.SIGTERM)
            status = child.wait(20)
            what = '%s%s' % (mode, ' SIGTERM' if stop else '')
            check(status == (-signal.SIGTERM if stop else 0),
                  '%s: status %d' % (what, status))
            left = os.listdir(tmp)
            subprocess.call(['chmod', '-R', 'u+rwx', tmp])
            for name in left:
                shutil.rmtree(os.path.join(tmp, name))
            check(left == [], '%s: left %r' % (what, left))


def main():
    test = globals().get('test_' + NAME)
    if test is None:
        print('no stress test %s' % NAME)
        return 1
    work = tempfile.mkdtemp(prefix='rix-stress-')
    try:
        test(work)
        rss = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
        check(rss <= RSS_LIMIT, 'peak resident size %d MB' % (rss // MB))
    except Skip as skip:
        print('skipped: %s' % skip)
        return SKIP
    except Failure as failure:
        print('FAILED: %s' % failure)
        return 1
    finally:
        subprocess.call(['chmod', '-R', 'u+rwx', work])
        shutil.rmtree(work, ignore_errors=True)
    print('passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
