# The checks of a practice run: each check expression is evaluated against what the learner's program
# left behind, and its verdict goes on the harness's channel. Part of the practice harness:
# kelvara_checks.py loads it by its path when a run has checks (never by import, so no learner file can
# stand in for it) and gives it `harness`, its own module, before running it, as well as the original
# builtins.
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

# Loaded before the learner's program runs (and before a workspace is on the import path), so that no
# learner's file of the same name is taken.
import ast
import signal
import sys

CHECK_SECONDS = 5.0
FEEDBACK_LIMIT = 2000
REPR_LIMIT = 120
_errors = harness._errors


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


class _ChecksTimeout(BaseException):
    pass


class _Budget:
    """One time budget for all the checks: when it runs out, the check running is interrupted, again
    every 50 ms should its code swallow the interruption; code that swallows them for a second more
    ends the run at once, with the check reported as out of time."""

    HARD_STOP_RINGS = 20

    def __init__(self, seconds, channel, exit_code):
        self._channel = channel
        self._exit_code = exit_code
        self.index = 0
        self.expired = False
        self._swallowed = 0
        signal.signal(signal.SIGALRM, self._ring)
        signal.setitimer(signal.ITIMER_REAL, seconds, 0.05)

    def _ring(self, signum, frame):
        self.expired = True
        if not harness._sections.armed:
            return
        self._swallowed += 1
        if self._swallowed > self.HARD_STOP_RINGS:
            self._channel.send("check", self.index, "timeout")
            self._channel.send("done")
            harness._exit(self._exit_code & 0xFF)
        raise _ChecksTimeout()

    def stop(self):
        signal.setitimer(signal.ITIMER_REAL, 0)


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
        text = "<%s object>" % _errors.type_name(value)
    return harness._cut(text, REPR_LIMIT)


class _Check:
    def __init__(self, label, expression):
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
                    sides.append((code, harness._cut(source, REPR_LIMIT), kind))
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
        return harness._cut("%s; expected %s" % (actual, expected), FEEDBACK_LIMIT)


def read_checks(path):
    checks = []
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line:
                label, _, expression = line.partition("\t")
                checks.append((_unescape(label), _unescape(expression)))
    return checks


class Rerun:
    """run_again(text=""): the program once more, unseen, in a fresh namespace and an empty folder."""

    def __init__(self, source, program_path, workspace=None):
        self._source = source
        self._program_path = program_path
        self._workspace = workspace
        self._code = None

    def __call__(self, text=""):
        if not isinstance(text, str):
            raise TypeError("run_again() takes the program's input as text, not %s" % _errors.type_name(text))
        with harness._sections.harness():
            import shutil
            import tempfile

            if self._code is None:
                self._code = compile(self._source, harness.PROGRAM_NAME, "exec")
            if self._workspace is None:
                folder = tempfile.mkdtemp(prefix="run-again-")
            else:
                folder = self._workspace.folder
                self._workspace.forget_modules()
            saved = (sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules.get("__main__"),
                     harness._getcwd())
            output = harness._Output(-1, "<stdout>")
            module = harness._fresh_module(self._program_path)
            sys.stdin = harness._input_of(text)
            sys.stdout = harness._text_stream(output, True)
            sys.stderr = harness._text_stream(harness._Output(-1, "<stderr>"), True)
            sys.argv = [harness.PROGRAM_NAME]
            sys.modules["__main__"] = module
            harness._chdir(folder)
        try:
            with harness._sections.learner():
                try:
                    exec(self._code, vars(module))
                except SystemExit:
                    pass
        finally:
            with harness._sections.harness():
                sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules["__main__"], cwd = saved
                try:
                    harness._chdir(cwd)
                except OSError:
                    pass
                if self._workspace is None:
                    shutil.rmtree(folder, ignore_errors=True)
        return output.kept.text()


def run_checks(channel, checks, namespace, extra, exit_code):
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
                kind, line, message = _errors.error_fields(check)
                channel.send("check", index, "error", kind, 0, message, "")
                continue
            try:
                with harness._sections.learner():
                    harness._sections.armed = True
                    passed, feedback = check.run(dict(base))
            except BaseException as error:  # one failing check never stops the others
                if budget.expired:
                    channel.send("check", index, "timeout")
                    break
                kind, line, message = _errors.error_fields(error)
                trace = _errors.traceback_text(error, extra["source_code"])
                trace = harness._cut(trace, harness.TRACEBACK_LIMIT)
                channel.send("check", index, "error", kind, line, message, trace)
                continue
            if passed:
                channel.send("check", index, "pass")
            else:
                channel.send("check", index, "fail", feedback)
    finally:
        budget.stop()
