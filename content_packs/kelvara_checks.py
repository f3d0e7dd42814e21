# Runs a learner's program for Kelvara's offline practice, then (when a checks file is given)
# evaluates each check expression against what the program left behind.
#
#   python3 -I -X utf8 -u kelvara_checks.py CHANNEL_FD PROGRAM [CHECKS]
#   python3 -I -B -X utf8 -u kelvara_checks.py CHANNEL_FD --workspace FOLDER FILES BYTES ENTRY [CHECKS]
#   python3 -I -B -X utf8 -u kelvara_checks.py CHANNEL_FD --workspace FOLDER FILES BYTES --tests
#
# CHECKS holds one check a line: LABEL <tab> EXPRESSION, both escaped as channel fields are.
# A project's workspace is the program's working folder and the first place it imports from; the
# program is the file ENTRY (a relative name) in it. While it runs, the workspace may hold at most
# FILES files and BYTES bytes. With --tests, the workspace's unittest tests (test*.py) run instead.
#
# ---- What a check expression can use --------------------------------------------------------------
# Every name the program defined (a copy of its namespace, so one check cannot change another), and:
#
#   printed            the text the program wrote to standard output
#   source_code        the program's source text
#   error_name         the name of the exception that ended the program ("ValueError"), or None
#   given_input        the text the program read from standard input (typed or given)
#   run_again(text="") runs the program again in a fresh namespace and a fresh empty working folder,
#                      with `text` as its standard input, and returns what it printed (a str). Its
#                      output is not shown; an error in it is an error of the check. In a workspace
#                      it runs the entry file again in the same folder, with the files as they are.
#
# In a project's workspace (the checks run in a copy of it, so they never change the learner's files):
#
#   file_text(name)    the text of the file `name` (a relative name) in the workspace, or None
#   workspace_files()  the sorted relative names of the workspace's files ("data/notes.json")
#
# All the checks of one run share a time budget of CHECK_SECONDS. A check of the form `A == B` (or
# !=, <, <=, >, >=, in, not in, is, is not) that fails says what A gave and what was expected.
#
# ---- The channel ----------------------------------------------------------------------------------
# The program's own output goes to standard output and error as usual. What Kelvara needs to know goes
# as lines to the file descriptor CHANNEL_FD, so nothing the program prints can pass for a result.
# Fields of a line are separated by tabs; backslash, tab, line feed and carriage return inside a field
# are escaped as \\ \t \n \r. Messages are cut at MESSAGE_LIMIT characters, tracebacks at
# TRACEBACK_LIMIT, with "…".
#
#   start                               the program is about to run
#   wait                                the program is about to block reading standard input
#   go                                  that read returned
#   error TYPE LINE MESSAGE             the program ended with an exception (LINE 0: not in its code)
#   exit CODE                           the program called sys.exit()
#   checks                              the program has ended; the checks start now
#   check INDEX pass
#   check INDEX fail FEEDBACK           FEEDBACK may be empty
#   check INDEX error TYPE LINE MESSAGE TRACEBACK
#                                       an error while the check ran; LINE is the learner's line (0:
#                                       none), TRACEBACK holds the learner's frames only
#   check INDEX timeout                 the time budget ran out during this check; the rest are not run
#   test STATUS NAME MESSAGE            one unittest test of a --tests run; STATUS is pass, fail, error
#                                       or skip; MESSAGE is empty on a pass
#   done
#
# The learner always sees their own error, never this file's frames, whatever the program does to
# sys.stdout, builtins or its exception classes. Kept to modules that Python has loaded anyway (and
# `select`), so that a run starts as fast as a bare one; the rest is imported only when needed.

import builtins
import io
import os
import select
import sys

PROGRAM_NAME = "main.py"
CHECK_SECONDS = 5.0
MESSAGE_LIMIT = 2000
TRACEBACK_LIMIT = 8000
FEEDBACK_LIMIT = 2000
REPR_LIMIT = 120
# What the harness keeps of the program's output and input for the checks.
KEPT_BYTES = 4 << 20

# The program may replace any of these; the harness keeps using the originals. Copying the builtins
# into this module's globals keeps its own code working whatever the program does to `builtins`.
for _name, _value in list(vars(builtins).items()):
    if not _name.startswith("__"):
        globals()[_name] = _value
_BUILTINS = vars(builtins)
_write = os.write
_read = os.read
_dup = os.dup
_close = os.close
_exit = os._exit
_getcwd = os.getcwd
_chdir = os.chdir
_select = select.select
_getrecursionlimit = sys.getrecursionlimit
_setrecursionlimit = sys.setrecursionlimit
_ModuleType = type(sys)
_TextIOWrapper = io.TextIOWrapper
_BufferedReader = io.BufferedReader
_BytesIO = io.BytesIO
_scandir = os.scandir
_lstat = os.lstat
_fsdecode = os.fsdecode
_normpath = os.path.normpath
_isabs = os.path.isabs
_join = os.path.join
_HARNESS_MODULE = sys.modules.get("__main__")
_STREAMS = (sys.stdin, sys.stdout, sys.stderr)
_MISSING = object()


def _cut(text, limit):
    return text if len(text) <= limit else text[: limit - 1] + "\u2026"


def _escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def _unescape(text):
    out = []
    chars = iter(text)
    for ch in chars:
        if ch == "\\":
            nxt = next(chars, "")
            out.append({"t": "\t", "n": "\n", "r": "\r"}.get(nxt, nxt))
        else:
            out.append(ch)
    return "".join(out)


def _write_all(fd, data):
    while data:
        data = data[_write(fd, data) :]


def _write_error_text(text):
    try:
        _write_all(2, text.encode("utf-8", "replace"))
    except OSError:
        pass


class _Channel:
    def __init__(self, fd):
        # A descriptor of its own, not inherited by programs the learner starts.
        try:
            self._fd = _dup(fd)
            _close(fd)
        except OSError:
            self._fd = -1

    def send(self, *fields):
        if self._fd < 0:
            return
        line = "\t".join(_escape(str(field)) for field in fields) + "\n"
        try:
            _write_all(self._fd, line.encode("utf-8", "replace"))
        except OSError:
            self._fd = -1


# ---- Learner sections ------------------------------------------------------------------------------


class _Sections:
    """Switches between the learner's world and the harness's: the learner's changes to `builtins` stay
    theirs (and come back when their code runs again), while the modules the harness calls (traceback,
    ast, tempfile) see the original builtins. The time budget interrupts only learner sections."""

    def __init__(self):
        self._original = dict(_BUILTINS)
        self._learner = None
        self.in_learner = False
        self.armed = False
        self._saved_limit = None

    @staticmethod
    def _restore(wanted):
        for name in [name for name in _BUILTINS if name not in wanted]:
            del _BUILTINS[name]
        for name, value in wanted.items():
            if _BUILTINS.get(name, _MISSING) is not value:
                _BUILTINS[name] = value

    def enter_learner(self):
        if self._learner is not None:
            self._restore(self._learner)
        if self._saved_limit is not None:
            _setrecursionlimit(self._saved_limit)
            self._saved_limit = None
        self.in_learner = True

    def leave_learner(self):
        self.in_learner = False
        self._learner = dict(_BUILTINS)
        self._restore(self._original)
        # A program that lowered the recursion limit must not break the harness's own calls.
        limit = _getrecursionlimit()
        if limit < 1000:
            self._saved_limit = limit
            _setrecursionlimit(1000)

    def learner(self):
        return _Section(self, True)

    def harness(self):
        return _Section(self, False)


class _Section:
    def __init__(self, sections, learner):
        self._sections = sections
        self._learner = learner

    def __enter__(self):
        self._was_learner = self._sections.in_learner
        self._was_armed = self._sections.armed
        if self._learner and not self._was_learner:
            self._sections.enter_learner()
        elif not self._learner and self._was_learner:
            self._sections.armed = False
            self._sections.leave_learner()

    def __exit__(self, *exc):
        self._sections.armed = False
        if self._learner and not self._was_learner:
            self._sections.leave_learner()
        elif not self._learner and self._was_learner:
            self._sections.enter_learner()
        self._sections.armed = self._was_armed
        return False


_sections = _Sections()


# ---- Standard streams ------------------------------------------------------------------------------


class _Kept:
    """Bytes kept up to KEPT_BYTES."""

    def __init__(self):
        self._parts = []
        self._size = 0

    def add(self, data):
        if self._size < KEPT_BYTES:
            part = bytes(data[: KEPT_BYTES - self._size])
            self._parts.append(part)
            self._size += len(part)

    def text(self):
        return b"".join(self._parts).decode("utf-8", "replace")


class _Output(io.RawIOBase):
    """Standard output: written through to the descriptor at once (the learner sees it live) and kept
    for the checks. Without a descriptor, only kept (a run the learner does not see)."""

    def __init__(self, fd, name):
        self._fd = fd
        self.name = name
        self.kept = _Kept()

    def writable(self):
        return True

    def fileno(self):
        if self._fd < 0:
            raise io.UnsupportedOperation("fileno")
        return self._fd

    def isatty(self):
        return False

    def write(self, data):
        data = bytes(data)
        if self._fd >= 0:
            _write_all(self._fd, data)
        self.kept.add(data)
        return len(data)


class _Console(io.RawIOBase):
    """Standard input read as a terminal gives it: whatever is there, line by line as it comes. The
    channel hears when a read is about to block and when it returned, so that the waiting shows."""

    name = "<stdin>"

    def __init__(self, channel):
        self._channel = channel
        self.kept = _Kept()

    def readable(self):
        return True

    def fileno(self):
        return 0

    def isatty(self):
        return False

    def readinto(self, buffer):
        try:
            ready = bool(_select([0], [], [], 0)[0])
        except (OSError, ValueError):
            ready = True  # let the read itself say what is wrong
        if not ready:
            self._channel.send("wait")
        try:
            data = _read(0, len(buffer))
        finally:
            if not ready:
                self._channel.send("go")
        buffer[: len(data)] = data
        self.kept.add(data)
        return len(data)


def _text_stream(raw, writing):
    if writing:
        return _TextIOWrapper(raw, encoding="utf-8", errors="surrogateescape", newline="\n", write_through=True)
    return _TextIOWrapper(_BufferedReader(raw), encoding="utf-8", errors="surrogateescape", newline="\n")


def _input_of(text):
    return _TextIOWrapper(_BytesIO(text.encode("utf-8", "surrogateescape")), encoding="utf-8",
                          errors="surrogateescape", newline="\n")


def _fresh_module(program_path):
    module = _ModuleType("__main__")
    module.__file__ = program_path
    module.__builtins__ = builtins
    return module


# ---- Errors as the learner should see them ---------------------------------------------------------


def _type_name(error):
    try:
        name = type(error).__name__
        return name if isinstance(name, str) else "Exception"
    except BaseException:
        return "Exception"


def _text_of(error):
    # As Python's own traceback shows an exception whose __str__ fails.
    try:
        text = str(error)
        return text if isinstance(text, str) else "<exception str() failed>"
    except BaseException:
        return "<exception str() failed>"


def _learner_line(error):
    """The line of the learner's code where `error` arose: the innermost frame in the program."""
    try:
        if isinstance(error, SyntaxError) and error.filename == PROGRAM_NAME:
            return error.lineno if isinstance(error.lineno, int) and error.lineno > 0 else 0
        line = 0
        tb = error.__traceback__
        while tb is not None:
            if tb.tb_frame.f_code.co_filename == PROGRAM_NAME:
                line = tb.tb_lineno or 0
            tb = tb.tb_next
        return line
    except BaseException:
        return 0


# The close-match rule of newer Pythons' tracebacks: a substitution costs 2, a change of case 1, and a
# name qualifies when at most a third of the characters involved need a change.
_MOVE_COST = 2
_CASE_COST = 1
_MAX_CANDIDATES = 750
_MAX_NAME = 40


def _substitution_cost(a, b):
    if a == b:
        return 0
    return _CASE_COST if a.lower() == b.lower() else _MOVE_COST


def _distance(a, b, max_cost):
    if a == b:
        return 0
    pre = 0
    while pre < len(a) and pre < len(b) and a[pre] == b[pre]:
        pre += 1
    a, b = a[pre:], b[pre:]
    while a and b and a[-1] == b[-1]:
        a, b = a[:-1], b[:-1]
    if not a or not b:
        return _MOVE_COST * (len(a) + len(b))
    if len(a) > _MAX_NAME or len(b) > _MAX_NAME:
        return max_cost + 1
    if len(b) < len(a):
        a, b = b, a
    if (len(b) - len(a)) * _MOVE_COST > max_cost:
        return max_cost + 1
    row = list(range(_MOVE_COST, _MOVE_COST * (len(a) + 1), _MOVE_COST))
    result = 0
    for b_index, b_char in enumerate(b):
        distance = result = b_index * _MOVE_COST
        minimum = max_cost + 1
        for index, a_char in enumerate(a):
            substitute = distance + _substitution_cost(b_char, a_char)
            distance = row[index]
            result = min(min(result, distance) + _MOVE_COST, substitute)
            row[index] = result
            minimum = min(minimum, result)
        if minimum > max_cost:
            return max_cost + 1
    return result


def _closest(wrong, candidates):
    if len(candidates) > _MAX_CANDIDATES or len(wrong) > _MAX_NAME:
        return None
    best, best_distance = None, len(wrong)
    for name in candidates:
        if not isinstance(name, str) or name == wrong:
            continue
        most = min((len(name) + len(wrong) + 3) * _MOVE_COST // 6, best_distance - 1)
        distance = _distance(wrong, name, most)
        if distance <= most and (best is None or distance < best_distance):
            best, best_distance = name, distance
    return best


def _suggestion(error):
    """" Did you mean: 'score'?" for a misspelt name, attribute or imported name, or ""."""
    try:
        if isinstance(error, (NameError, AttributeError)):
            wrong = getattr(error, "name", None)
            if not isinstance(wrong, str):
                return ""
            if isinstance(error, AttributeError):
                candidates = dir(error.obj)
            else:
                tb = error.__traceback__
                if tb is None:
                    return ""
                while tb.tb_next is not None:
                    tb = tb.tb_next
                frame = tb.tb_frame
                if "self" in frame.f_locals and hasattr(frame.f_locals["self"], wrong):
                    return ". Did you mean: 'self.%s'?" % wrong
                candidates = list(frame.f_locals) + list(frame.f_globals) + list(frame.f_builtins)
        elif isinstance(error, ImportError) and not isinstance(error, ModuleNotFoundError):
            # "cannot import name 'sqr' from 'math'": the module is loaded; never import anything here.
            message = _text_of(error)
            prefix = "cannot import name '"
            module = sys.modules.get(error.name) if isinstance(error.name, str) else None
            if not message.startswith(prefix) or module is None:
                return ""
            wrong = message[len(prefix) : message.find("'", len(prefix))]
            candidates = dir(module)
        else:
            return ""
        match = _closest(wrong, candidates)
        return ". Did you mean: '%s'?" % match if match else ""
    except BaseException:
        return ""


def _message(error):
    """The exception's message as the learner should read it, with the suggestion of newer Pythons."""
    text = _text_of(error)
    suggestion = _suggestion(error)
    if suggestion and "Did you mean" not in text:
        text += suggestion
    return text


def _traceback_text(error, source):
    """The traceback as Python prints it, with only the learner's own frames."""
    try:
        import linecache
        import traceback

        # The program's lines come from its text, never from a file of that name in the working folder.
        linecache.cache[PROGRAM_NAME] = (len(source), None, source.splitlines(True), PROGRAM_NAME)
        report = traceback.TracebackException.from_exception(error)
        seen = set()
        current = report
        while current is not None and id(current) not in seen:
            seen.add(id(current))
            current.stack = traceback.StackSummary.from_list(
                [frame for frame in current.stack if _learner_frame(frame)]
            )
            current = current.__cause__ or current.__context__
        text = getattr(report, "_str", None)
        if isinstance(text, str):
            suggestion = _suggestion(error)
            if suggestion and "Did you mean" not in text:
                text += suggestion
            report._str = _cut(text, TRACEBACK_LIMIT)
        return "".join(report.format())
    except BaseException:
        return "%s: %s\n" % (_type_name(error), _cut(_message(error), TRACEBACK_LIMIT))


def _learner_frame(frame):
    """Whether a traceback frame is the learner's: their program, or a module of their workspace (shown
    by its name in the workspace)."""
    if frame.filename == PROGRAM_NAME:
        return True
    if _workspace is None:
        return False
    name = _workspace.relative(frame.filename)
    if name is None:
        return False
    frame.filename = name
    return True


def _error_fields(error):
    return (
        _cut(_type_name(error), 200),
        _learner_line(error),
        _cut(_message(error), MESSAGE_LIMIT),
    )


def _exit_status(stop):
    """The exit status of sys.exit(code), writing a message code to standard error as Python does."""
    code = stop.code
    if code is None:
        return 0
    if isinstance(code, int):
        try:
            code = int(code)
        except BaseException:
            return 1
        return code if -(2**31) <= code < 2**31 else -1
    _write_error_text(_text_of(code) + "\n")
    return 1


# ---- Checks ----------------------------------------------------------------------------------------


class _ChecksTimeout(BaseException):
    pass


class _Budget:
    """One time budget for all the checks: when it runs out, the check running is interrupted, again
    every 50 ms should its code swallow the interruption; code that swallows them for a second more
    ends the run at once, with the check reported as out of time."""

    HARD_STOP_RINGS = 20

    def __init__(self, seconds, channel, exit_code):
        import signal

        self._signal = signal
        self._channel = channel
        self._exit_code = exit_code
        self.index = 0
        self.expired = False
        self._swallowed = 0
        signal.signal(signal.SIGALRM, self._ring)
        signal.setitimer(signal.ITIMER_REAL, seconds, 0.05)

    def _ring(self, signum, frame):
        self.expired = True
        if not _sections.armed:
            return
        self._swallowed += 1
        if self._swallowed > self.HARD_STOP_RINGS:
            self._channel.send("check", self.index, "timeout")
            self._channel.send("done")
            _exit(self._exit_code & 0xFF)
        raise _ChecksTimeout()

    def stop(self):
        self._signal.setitimer(self._signal.ITIMER_REAL, 0)


def _flip(op):
    return {"<": ">", "<=": ">=", ">": "<", ">=": "<="}.get(op, op)


_COMPARISONS = {
    "Eq": ("==", lambda a, b: a == b),
    "NotEq": ("!=", lambda a, b: a != b),
    "Lt": ("<", lambda a, b: a < b),
    "LtE": ("<=", lambda a, b: a <= b),
    "Gt": (">", lambda a, b: a > b),
    "GtE": (">=", lambda a, b: a >= b),
    "In": ("in", lambda a, b: a in b),
    "NotIn": ("not in", lambda a, b: a not in b),
    "Is": ("is", lambda a, b: a is b),
    "IsNot": ("is not", lambda a, b: a is not b),
}


def _short_repr(value):
    try:
        text = repr(value)
        if not isinstance(text, str):
            raise TypeError
    except _ChecksTimeout:
        raise
    except BaseException:
        text = "<%s object>" % _type_name(value)
    return _cut(text, REPR_LIMIT)


class _Check:
    def __init__(self, label, expression):
        import ast

        self.label = label
        expression = expression.strip()
        self.code = compile(expression, "<check>", "eval")
        self.compare = None
        body = ast.parse(expression, mode="eval").body
        if isinstance(body, ast.Compare) and len(body.ops) == 1:
            op = _COMPARISONS.get(type(body.ops[0]).__name__)
            if op is not None:
                sides = []
                for node in (body.left, body.comparators[0]):
                    code = compile(ast.Expression(body=node), "<check>", "eval")
                    source = " ".join((ast.get_source_segment(expression, node) or "").splitlines())
                    kind = (
                        "call" if isinstance(node, ast.Call)
                        else "constant" if isinstance(node, ast.Constant)
                        else "name" if isinstance(node, (ast.Name, ast.Attribute, ast.Subscript))
                        else "other"
                    )
                    sides.append((code, _cut(source, REPR_LIMIT), kind))
                self.compare = (op, sides)

    def run(self, scope):
        """(passed, feedback); runs in a learner section."""
        if self.compare is None:
            return bool(eval(self.code, scope)), ""
        (symbol, compare), sides = self.compare
        left = eval(sides[0][0], scope)
        right = eval(sides[1][0], scope)
        if compare(left, right):
            return True, ""
        return False, self._feedback(symbol, sides, left, right)

    @staticmethod
    def _feedback(symbol, sides, left, right):
        (_, left_source, left_kind), (_, right_source, right_kind) = sides
        values = [left, right]
        sources = [left_source, right_source]
        kinds = [left_kind, right_kind]
        if symbol not in ("in", "not in") and left_kind == "constant" and right_kind != "constant":
            # `"Hello" == greet()`: the learner's side is the one on the right.
            values, sources, kinds = values[::-1], sources[::-1], kinds[::-1]
            symbol = _flip(symbol)
        verb = {"call": "returned", "name": "was"}.get(kinds[0], "gave")
        actual = "%s %s %s" % (sources[0], verb, _short_repr(values[0]))
        other = _short_repr(values[1])
        if symbol in ("in", "not in"):
            found = "was not found in" if symbol == "in" else "was found in"
            if kinds[0] == "constant":
                return "%s %s %s" % (_short_repr(values[0]), found, other)
            return "%s, which %s %s" % (actual, found, other)
        expected = {
            "==": other,
            "is": other,
            "!=": "anything but " + other,
            "is not": "anything but " + other,
            "<": "less than " + other,
            "<=": "at most " + other,
            ">": "more than " + other,
            ">=": "at least " + other,
        }[symbol]
        return _cut("%s; expected %s" % (actual, expected), FEEDBACK_LIMIT)


def _read_checks(path):
    checks = []
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line:
                label, _, expression = line.partition("\t")
                checks.append((_unescape(label), _unescape(expression)))
    return checks


class _Rerun:
    """run_again(text=""): the program once more, unseen, in a fresh namespace and an empty folder."""

    def __init__(self, source, program_path, workspace=None):
        self._source = source
        self._program_path = program_path
        self._workspace = workspace
        self._code = None

    def __call__(self, text=""):
        if not isinstance(text, str):
            raise TypeError("run_again() takes the program's input as text, not %s" % _type_name(text))
        with _sections.harness():
            import shutil
            import tempfile

            if self._code is None:
                self._code = compile(self._source, PROGRAM_NAME, "exec")
            if self._workspace is None:
                folder = tempfile.mkdtemp(prefix="run-again-")
            else:
                folder = self._workspace.folder
                self._workspace.forget_modules()
            saved = (sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules.get("__main__"), _getcwd())
            output = _Output(-1, "<stdout>")
            module = _fresh_module(self._program_path)
            sys.stdin = _input_of(text)
            sys.stdout = _text_stream(output, True)
            sys.stderr = _text_stream(_Output(-1, "<stderr>"), True)
            sys.argv = [PROGRAM_NAME]
            sys.modules["__main__"] = module
            _chdir(folder)
        try:
            with _sections.learner():
                try:
                    exec(self._code, vars(module))
                except SystemExit:
                    pass
        finally:
            with _sections.harness():
                sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules["__main__"], cwd = saved
                try:
                    _chdir(cwd)
                except OSError:
                    pass
                if self._workspace is None:
                    shutil.rmtree(folder, ignore_errors=True)
        return output.kept.text()


def _run_checks(channel, checks, namespace, extra, exit_code):
    channel.send("checks")
    compiled = []
    for label, expression in checks:
        try:
            compiled.append(_Check(label, expression))
        except BaseException as error:  # a check that does not compile is an error of that check
            compiled.append(error)
    base = dict(namespace)
    base.update(extra)
    budget = _Budget(CHECK_SECONDS, channel, exit_code)
    try:
        for index, check in enumerate(compiled):
            budget.index = index
            if budget.expired:
                channel.send("check", index, "timeout")
                break
            if isinstance(check, BaseException):
                kind, line, message = _error_fields(check)
                channel.send("check", index, "error", kind, 0, message, "")
                continue
            try:
                with _sections.learner():
                    _sections.armed = True
                    passed, feedback = check.run(dict(base))
            except BaseException as error:  # one failing check never stops the others
                if budget.expired:
                    channel.send("check", index, "timeout")
                    break
                kind, line, message = _error_fields(error)
                trace = _cut(_traceback_text(error, extra["source_code"]), TRACEBACK_LIMIT)
                channel.send("check", index, "error", kind, line, message, trace)
                continue
            if passed:
                channel.send("check", index, "pass")
            else:
                channel.send("check", index, "fail", feedback)
    finally:
        budget.stop()


# ---- A project's workspace -------------------------------------------------------------------------


_WRITE_FLAGS = os.O_WRONLY | os.O_RDWR | os.O_CREAT | os.O_TRUNC | os.O_APPEND
# Deeper folders than this are not counted (nor listed).
_WORKSPACE_DEPTH = 32


def _size_text(size):
    return "%d MiB" % (size >> 20) if size >= 1 << 20 and size % (1 << 20) == 0 else "%d bytes" % size


class _Workspace:
    """The program's working folder, kept between runs, within a number of files and bytes.

    The limits hold for a program that does not set out to break them: an audit hook refuses a new
    file past the number of files or in a full workspace, and the file size limit of the process
    (RLIMIT_FSIZE, set to the room left whenever a file is opened for writing) stops a write that
    would fill it. A program can still get past them: files written by a child process it starts (the
    hook lives in this interpreter only), through descriptors opened relative to another, or after it
    reaches into this harness's objects (nothing here is hidden from it); and several files opened
    before any of them is written may together pass the bytes. The file size limit that the runner
    sets on the whole run bounds each file all the same, and the sandbox keeps every write inside the
    workspace."""

    def __init__(self, folder, files, size):
        self.folder = _normpath(os.path.abspath(folder))
        self.max_files = int(files)
        self.max_bytes = int(size)
        self._busy = False
        self._resource = None

    def start(self):
        """Makes the workspace the working folder and the first place to import from, and holds the
        program's writes to its limits."""
        sys.dont_write_bytecode = True
        _chdir(self.folder)
        sys.path.insert(0, self.folder)
        try:
            import resource

            self._resource = resource
        except ImportError:
            pass
        sys.addaudithook(self._audit)

    def relative(self, path, from_cwd=False):
        """`path`'s name inside the workspace ("data/notes.json"), or None when it lies outside. A
        relative path counts only `from_cwd` (a frame's file name such as "<check>" is no file)."""
        try:
            path = _fsdecode(path)
            if not _isabs(path):
                if not from_cwd:
                    return None
                path = _join(_getcwd(), path)
            path = _normpath(path)
        except (TypeError, ValueError, OSError):
            return None
        if not path.startswith(self.folder + "/"):
            return None
        return path[len(self.folder) + 1 :]

    def walk(self):
        """(the sorted relative names of the files, their bytes). Links are files, never followed."""
        names, total = [], 0
        pending = [("", self.folder, 0)]
        while pending:
            prefix, folder, depth = pending.pop()
            try:
                entries = list(_scandir(folder))
            except OSError:
                continue
            for entry in entries:
                name = prefix + entry.name
                try:
                    if entry.is_dir(follow_symlinks=False):
                        if depth < _WORKSPACE_DEPTH:
                            pending.append((name + "/", entry.path, depth + 1))
                        continue
                    if entry.is_file(follow_symlinks=False):
                        total += entry.stat(follow_symlinks=False).st_size
                except OSError:
                    continue
                names.append(name)
        names.sort()
        return names, total

    def _audit(self, event, args):
        if self._busy:
            return
        if event == "open":
            if len(args) < 3 or not isinstance(args[2], int) or not args[2] & _WRITE_FLAGS:
                return
            target = args[0]
        elif event in ("os.rename", "os.link", "os.symlink") and len(args) >= 2:
            if event == "os.rename" and self.relative(args[0], True) is not None:
                return  # a move inside the workspace adds nothing
            target = args[1]
        else:
            return
        if isinstance(target, int):
            return
        self._busy = True
        try:
            self._before_write(target)
        finally:
            self._busy = False

    def _before_write(self, target):
        import errno
        import stat

        name = self.relative(target, True)
        if name is None:
            return
        names, total = self.walk()
        try:
            info = _lstat(_join(self.folder, name))
            exists, size = True, info.st_size if stat.S_ISREG(info.st_mode) else 0
        except OSError:
            exists, size = False, 0
        if not exists and len(names) >= self.max_files:
            raise OSError(errno.ENOSPC, "The workspace holds at most %d files" % self.max_files, name)
        left = max(self.max_bytes - total, 0)
        if not exists and left == 0:
            raise OSError(errno.ENOSPC, "The workspace holds at most %s" % _size_text(self.max_bytes), name)
        self._limit_file_size(left + size)

    def _limit_file_size(self, size):
        resource = self._resource
        if resource is None:
            return
        try:
            hard = resource.getrlimit(resource.RLIMIT_FSIZE)[1]
            if hard != resource.RLIM_INFINITY:
                size = min(size, hard)
            resource.setrlimit(resource.RLIMIT_FSIZE, (size, hard))
        except (ValueError, OSError):
            pass

    def forget_modules(self):
        """Drops the workspace's modules that the program imported, so that a run again imports them
        afresh."""
        for name, module in list(sys.modules.items()):
            path = getattr(module, "__file__", None)
            if name != "__main__" and isinstance(path, str) and self.relative(path) is not None:
                del sys.modules[name]

    def file_text(self, name):
        """file_text(name): the text of a file in the workspace, or None."""
        if not isinstance(name, str):
            raise TypeError("file_text() takes a file's name as text, not %s" % _type_name(name))
        with _sections.harness():
            import stat

            parts = name.split("/")
            if any(part in ("", ".", "..") for part in parts):
                return None
            path = self.folder
            for part in parts:
                path = _join(path, part)
                try:
                    if stat.S_ISLNK(_lstat(path).st_mode):
                        return None
                except OSError:
                    return None
            try:
                with open(path, encoding="utf-8", errors="replace") as text:
                    return text.read()
            except OSError:
                return None

    def files(self):
        """workspace_files(): the sorted relative names of the workspace's files."""
        with _sections.harness():
            return self.walk()[0]

    def checks_names(self):
        return {"file_text": self.file_text, "workspace_files": self.files}


_workspace = None


def _workspace_arguments(arguments):
    """Takes "--workspace FOLDER FILES BYTES" off the front of `arguments` and starts the workspace."""
    global _workspace, PROGRAM_NAME
    if arguments[:1] != ["--workspace"]:
        return arguments
    _workspace = _Workspace(*arguments[1:4])
    arguments = arguments[4:]
    _workspace.start()
    if arguments[:1] != ["--tests"]:
        # Tracebacks and the learner's line name the entry as the learner knows it.
        PROGRAM_NAME = arguments[0]
        arguments = [_join(_workspace.folder, arguments[0])] + arguments[1:]
    return arguments


# ---- "Run tests" -----------------------------------------------------------------------------------


def _test_name(test):
    try:
        if type(test).__name__ == "_FailedTest":
            return str(test._testMethodName)  # a test file that did not import: its module's name
        name = str(test)
        return name if isinstance(name, str) else "test"
    except BaseException:
        return "test"


def _test_message(test, err, failure):
    value = err[1]
    if type(test).__name__ == "_FailedTest":
        # Its message holds the whole import traceback; the last line says what went wrong.
        lines = [line for line in _text_of(value).splitlines() if line.strip()]
        return lines[-1].strip() if lines else _type_name(value)
    text = _text_of(value) if failure else _message(value)
    return "%s: %s" % (_type_name(value), text) if text else _type_name(value)


def _test_result_class(channel, unittest):
    class _Reported(unittest.TextTestResult):
        """Tells the channel each test's outcome as the usual text result prints it."""

        def _send(self, status, test, message=""):
            with _sections.harness():
                channel.send("test", status, _cut(_test_name(test), 1000), _cut(message, MESSAGE_LIMIT))

        def addSuccess(self, test):
            super().addSuccess(test)
            self._send("pass", test)

        def addFailure(self, test, err):
            super().addFailure(test, err)
            self._send("fail", test, _test_message(test, err, True))

        def addError(self, test, err):
            super().addError(test, err)
            self._send("error", test, _test_message(test, err, False))

        def addSkip(self, test, reason):
            super().addSkip(test, reason)
            self._send("skip", test, _text_of(reason))

        def addExpectedFailure(self, test, err):
            super().addExpectedFailure(test, err)
            self._send("pass", test)

        def addUnexpectedSuccess(self, test):
            super().addUnexpectedSuccess(test)
            self._send("fail", test, "The test passed, but it is marked as expected to fail")

        def addSubTest(self, test, subtest, err):
            super().addSubTest(test, subtest, err)
            if err is not None:
                failure = isinstance(err[1], self.failureException)
                self._send("fail" if failure else "error", subtest, _test_message(subtest, err, failure))

    return _Reported


def _run_tests(channel):
    """Runs the workspace's unittest tests (test*.py) as `python -m unittest` does, their report in the
    console, each outcome on the channel."""
    import unittest

    sys.stdout = sys.__stdout__ = _text_stream(_Output(1, "<stdout>"), True)
    sys.stdin = sys.__stdin__ = _text_stream(_Console(channel), False)
    sys.argv = ["python -m unittest"]
    result_class = _test_result_class(channel, unittest)
    exit_code = 0
    channel.send("start")
    try:
        with _sections.learner():
            suite = unittest.TestLoader().discover(_workspace.folder, "test*.py", _workspace.folder)
            result = unittest.TextTestRunner(stream=sys.stderr, verbosity=2, resultclass=result_class).run(suite)
        exit_code = 0 if result.wasSuccessful() else 1
    except SystemExit as stop:
        exit_code = _exit_status(stop)
        channel.send("exit", exit_code)
    except BaseException as error:
        channel.send("error", *_error_fields(error))
        _write_error_text(_traceback_text(error, ""))
        exit_code = 1
    channel.send("done")
    raise SystemExit(exit_code)


# ---- The run ---------------------------------------------------------------------------------------


def _tracer(program_path, channel, output, console, asked):
    """The step recorder of Step through (kelvara_trace.py beside this file) when the run asks for one
    (by argument, or by a marker in the run folder), else None."""
    if not asked and not os.path.exists(os.path.join(os.path.dirname(program_path), ".kelvara-trace")):
        return None
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kelvara_trace.py")
    module = _ModuleType("kelvara_trace")
    try:
        with open(path, encoding="utf-8") as source:
            exec(compile(source.read(), path, "exec"), vars(module))
    except OSError:
        return None  # the runner checks that it is there; the program still runs
    module.PROGRAM_NAME = PROGRAM_NAME  # a workspace's entry is stepped under its own name
    return module.Tracer(channel, output, console, _exit)


def main():
    channel = _Channel(int(sys.argv[1]))
    arguments = sys.argv[2:]
    traced = arguments[:1] == ["--trace"]
    if traced:
        arguments = arguments[1:]
    arguments = _workspace_arguments(arguments)
    if arguments[:1] == ["--tests"]:
        _run_tests(channel)
    program_path = arguments[0]
    checks = _read_checks(arguments[1]) if len(arguments) > 1 else None
    with open(program_path, encoding="utf-8", errors="replace") as program:
        source = program.read()

    output = _Output(1, "<stdout>")
    console = _Console(channel)
    sys.stdout = sys.__stdout__ = _text_stream(output, True)
    sys.stdin = sys.__stdin__ = _text_stream(console, False)
    # The learner's program sees itself as the script being run, with a module of its own.
    sys.argv = [PROGRAM_NAME]
    module = _fresh_module(program_path)
    sys.modules["__main__"] = module
    namespace = vars(module)

    tracer = _tracer(program_path, channel, output, console, traced)
    exit_code = 0
    error_name = None
    channel.send("start")
    try:
        code = compile(source, PROGRAM_NAME, "exec")
        with _sections.learner():
            if tracer is None:
                exec(code, namespace)
            else:
                tracer.run(code, namespace)
    except SystemExit as stop:
        exit_code = _exit_status(stop)
        channel.send("exit", exit_code)
    except BaseException as error:  # KeyboardInterrupt and MemoryError are the learner's too
        # Report first: writing the traceback needs memory that a MemoryError may not leave.
        error_name = _type_name(error)
        channel.send("error", *_error_fields(error))
        _write_error_text(_traceback_text(error, source))
        exit_code = 1

    if checks is not None:
        sys.stdin = _input_of("")  # a check never waits for someone to type
        extra = {
            "printed": output.kept.text(),
            "source_code": source,
            "error_name": error_name,
            "given_input": console.kept.text(),
            "run_again": _Rerun(source, program_path, _workspace),
        }
        if _workspace is not None:
            extra.update(_workspace.checks_names())
        _run_checks(channel, checks, namespace, extra, exit_code)
    channel.send("done")
    raise SystemExit(exit_code)


if __name__ == "__main__":
    main()
