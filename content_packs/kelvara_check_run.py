# The checks of a practice run: each check is evaluated against what the learner's program left behind,
# and its verdict goes on the harness's channel. Part of the practice harness: kelvara_checks.py loads it
# by its path when a run has checks (never by import, so no learner file can stand in for it) and gives
# it `harness`, its own module, before running it, as well as the original builtins.
#
# A check is one of two kinds:
#
# - A check function of the item's check file (`checks.py` beside the checks list; its line in the list
#   is LABEL <tab> @NAME). The function gets the learner's program as a kelvara_checklib.Program and
#   fails with a sentence for the learner; kelvara_checklib.py says how to write one.
# - A one-line expression (a challenge's own tests, the pack's checks), evaluated with every name the
#   program defined (a copy of its namespace, so one check cannot change another) and these:
#
#   printed            the text the program wrote to standard output
#   source_code        the program's source text
#   error_name         the name of the exception that ended the program ("ValueError"), or None
#   given_input        the text the program read from standard input (typed or given)
#   run_again(text="") runs the program again in a fresh namespace and a fresh empty working folder,
#                      with `text` as its standard input, and returns what it printed (a str). Its
#                      output is not shown; an error in it is an error of the check. In a workspace
#                      it runs the entry file again in the same folder, with the files as they are.
#   program            the same program as a check function gets, and the helpers of kelvara_checklib
#                      (numbers, has_number, says, lines, words, fail, ...)
#
#   In a project's workspace (the checks run in a copy of it, so they never change the learner's files):
#
#   file_text(name)    the text of the file `name` (a relative name) in the workspace, or None
#   workspace_files()  the sorted relative names of the workspace's files ("data/notes.json")
#
#   An expression of the form `A == B` (or !=, <, <=, >, >=, in, not in, is, is not), or a chain of
#   them joined by `and`, that fails says what the failing side gave and what was expected.
#
# All the checks of one run share a time budget of CHECK_SECONDS.

# Loaded before the learner's program runs (and before a workspace is on the import path), so that no
# learner's file of the same name is taken.
import ast
import io
import os
import shutil
import signal
import stat
import sys
import tempfile

# The runner starts the harness with an environment of its own; the checks' quality gate gives a
# loaded test machine more time.
CHECK_SECONDS = float(os.environ.get("KELVARA_CHECK_SECONDS", "5"))
FEEDBACK_LIMIT = 2000
REPR_LIMIT = 120
_errors = harness._errors
_checklib = harness._load("kelvara_checklib")
_checklib._bind(_checklib, _errors)
# What a run again keeps of its console for a check's sentence.
TRANSCRIPT_CHARS = 64 << 10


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



# Helpers a one-line expression can use by name.
_HELPERS = ("fail", "numbers", "has_number", "same_number", "says", "lines", "words", "plain", "show",
            "typed", "loads_json", "fields", "values_of")
# A side of a comparison whose text would show the check's own machinery is not quoted.
_HIDDEN_SOURCE = ("__import__", "lambda", "run_again", "source_code", "given_input", "program.")


def _kind_of(node):
    if isinstance(node, ast.Call):
        return "call"
    if isinstance(node, ast.Constant):
        return "constant"
    if isinstance(node, (ast.Name, ast.Attribute, ast.Subscript)):
        return "name"
    return "other"


class _Part:
    """One condition of an expression check: a comparison that can say what it found, or any other
    expression."""

    def __init__(self, node, expression):
        self.code = compile(ast.Expression(body=node), "<check>", "eval")
        self.compare = None
        if isinstance(node, ast.Compare) and len(node.ops) == 1:
            op = _COMPARISONS.get(type(node.ops[0]).__name__)
            if op is not None:
                sides = []
                for side in (node.left, node.comparators[0]):
                    code = compile(ast.Expression(body=side), "<check>", "eval")
                    source = " ".join((ast.get_source_segment(expression, side) or "").splitlines())
                    if any(hidden in source for hidden in _HIDDEN_SOURCE) or len(source) > 60:
                        source = ""
                    sides.append((code, harness._cut(source, REPR_LIMIT), _kind_of(side)))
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
        return False, _feedback(symbol, sides, left, right)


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
    if sources[0]:
        actual = "%s %s %s" % (sources[0], verb, _short_repr(values[0]))
    else:
        actual = "Your code gave %s" % _short_repr(values[0])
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


class _Verdict(Exception):
    """How a check ended when it did not simply pass or fail: the learner's code raised an error
    while the check was `doing` something."""

    def __init__(self, error, doing):
        super().__init__(doing)
        self.error = error
        self.doing = doing


class _ExpressionCheck:
    def __init__(self, label, expression):
        self.label = label
        expression = expression.strip()
        compile(expression, "<check>", "eval")  # a syntax error is this check's error
        body = ast.parse(expression, mode="eval").body
        nodes = body.values if isinstance(body, ast.BoolOp) and isinstance(body.op, ast.And) else [body]
        self.parts = [_Part(node, expression) for node in nodes]

    def run(self, scope, context):
        """(passed, feedback); runs in a learner section."""
        for part in self.parts:
            try:
                passed, feedback = part.run(scope)
            except NameError as error:
                missing = getattr(error, "name", None)
                if _errors.learner_line(error) == 0 and isinstance(missing, str) and missing not in scope:
                    # The check names something the program never defined.
                    with harness._sections.harness():
                        return False, _missing_name(missing, scope)
                raise
            except _checklib.Failed as failed:
                return False, failed.text()
            except _checklib.LearnerCrash as crash:
                raise _Verdict(crash.error, crash.doing)
            if not passed:
                return False, feedback
        return True, ""


def _missing_name(name, scope):
    sentence = "Your program does not define %s, which the task asks for." % name
    learner_names = [key for key in scope if isinstance(key, str) and not key.startswith("_")
                     and key not in _HELPERS]
    close = _errors._closest(name, learner_names)
    if close:
        sentence += " Is your %s meant to be %s? The name must be exactly %s." % (close, name, name)
    return sentence


class _FunctionCheck:
    def __init__(self, label, function):
        self.label = label
        self.function = function

    def run(self, scope, context):
        """(passed, feedback); runs in a learner section, the check's own code in a harness one."""
        program = _checklib.Program(context.for_check())
        with harness._sections.harness():
            try:
                self.function(program)
            except _checklib.Failed as failed:
                return False, failed.text()
            except _checklib.LearnerCrash as crash:
                raise _Verdict(crash.error, crash.doing)
            except _ChecksTimeout:
                raise
            except Exception as error:
                if _errors.learner_line(error) > 0:
                    raise _Verdict(error, "checking your code")
                # Something the check did not expect of the code's result: say what, never how.
                return False, ("The check could not finish with what your code gave (%s: %s)."
                               % (_errors.type_name(error), harness._cut(_errors.text_of(error), 300)))
        return True, ""


def read_checks(path):
    """The checks listed in the file at `path` (one a line: LABEL <tab> EXPRESSION or @NAME, escaped as
    channel fields are), each compiled, or the error that stops it. A check file's functions come from
    `checks.py` beside it, loaded now, before the program runs."""
    lines = []
    with open(path, encoding="utf-8", errors="replace") as listed:
        for line in listed:
            line = line.rstrip("\n")
            if line:
                label, _, expression = line.partition("\t")
                lines.append((_unescape(label), _unescape(expression)))
    functions = {}
    if any(expression.startswith("@") for _, expression in lines):
        try:
            found, _ = _checklib.load(os.path.join(os.path.dirname(path), "checks.py"))
            functions = {name: function for name, _, function in found}
        except BaseException as error:
            functions = error
    checks = []
    for label, expression in lines:
        try:
            if expression.startswith("@"):
                if isinstance(functions, BaseException):
                    raise functions
                checks.append(_FunctionCheck(label, functions[expression[1:]]))
            else:
                checks.append(_ExpressionCheck(label, expression))
        except BaseException as error:  # a check that does not load is an error of that check
            checks.append(error)
    return checks


# ---- Running the program again, calling its code ---------------------------------------------------


class _Transcript:
    """A console's text as a check reads it: what was printed, with each typed answer after its
    prompt."""

    def __init__(self):
        self._parts = []
        self._size = 0

    def add(self, text):
        if self._size < TRANSCRIPT_CHARS:
            self._parts.append(text[: TRANSCRIPT_CHARS - self._size])
            self._size += len(self._parts[-1])

    def text(self):
        return "".join(self._parts)


class _Printed(harness._Output):
    """Standard output of a run that a check makes: kept, and added to its transcript."""

    def __init__(self, transcript):
        super().__init__(-1, "<stdout>")
        self._transcript = transcript

    def write(self, data):
        size = super().write(data)
        if self._transcript is not None:
            self._transcript.add(bytes(data).decode("utf-8", "replace"))
        return size


class _Answers(io.StringIO):
    """Standard input of a run or a call that a check makes: the check's answers, each added to the
    transcript as it is read, as a terminal echoes what is typed."""

    def __init__(self, text, transcript):
        super().__init__(text)
        self._transcript = transcript
        self.reads = 0

    def _echo(self, text):
        if text and self._transcript is not None:
            self._transcript.add(text if text.endswith("\n") else text + "\n")

    def readline(self, size=-1):
        line = super().readline(size)
        if line:
            self.reads += 1
            self._echo(line)
        return line

    def read(self, size=-1):
        text = super().read(size)
        self.reads += text.count("\n")
        self._echo(text)
        return text

    def __next__(self):
        line = self.readline()
        if not line:
            raise StopIteration
        return line

    def fileno(self):
        raise io.UnsupportedOperation("fileno")

    def isatty(self):
        return False


class _Armed:
    """The learner's code, interruptible by the time budget."""

    def __enter__(self):
        self._section = harness._sections.learner()
        self._section.__enter__()
        harness._sections.armed = True

    def __exit__(self, *exc):
        return self._section.__exit__(*exc)


def _answers_text(answers):
    return "".join(answer + "\n" for answer in answers)


def _is_link(path):
    try:
        return stat.S_ISLNK(os.lstat(path).st_mode)
    except OSError:
        return True


class Rerun:
    """The program once more, unseen, in a fresh namespace: run_again(text="") of an expression check,
    and Program.run of a check function."""

    def __init__(self, source, program_path, workspace=None):
        self._source = source
        self._program_path = program_path
        self._workspace = workspace
        self._code = None

    def __call__(self, text=""):
        if not isinstance(text, str):
            raise TypeError("run_again() takes the program's input as text, not %s" % _errors.type_name(text))
        run = self.run(text, None, None)
        if run.error is not None and not isinstance(run.error, SystemExit):
            raise run.error
        return run.printed

    def run(self, text, folder, answers, replace=None, files=None, arguments=None):
        """A kelvara_checklib.Run of the program typing `text`, in `folder` (None: a fresh one that goes
        afterwards; in a workspace always the workspace), with the definitions of `replace` in place of
        the program's own, the `files` (relative name -> text) written there first, and `arguments`
        (texts) as its command-line arguments."""
        transcript = _Transcript()
        with harness._sections.harness():
            if self._code is None:
                self._code = compile(self._source, harness.PROGRAM_NAME, "exec")
            code = self._code if not replace else self._replaced(replace)
            own_folder = None
            if self._workspace is not None:
                folder = self._workspace.folder
                self._workspace.forget_modules()
            elif folder is None:
                folder = own_folder = tempfile.mkdtemp(prefix="run-again-")
            saved = (sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules.get("__main__"),
                     harness._getcwd())
            output = _Printed(transcript)
            module = harness._fresh_module(self._program_path)
            stdin = _Answers(text, transcript)
            sys.stdin = stdin
            sys.stdout = harness._text_stream(output, True)
            sys.stderr = harness._text_stream(harness._Output(-1, "<stderr>"), True)
            sys.argv = [harness.PROGRAM_NAME] + list(arguments or ())
            sys.modules["__main__"] = module
            harness._chdir(folder)
            for name, content in (files or {}).items():
                _write_into(folder, name, content)
        error = None
        exit_code = 0
        try:
            with _Armed():
                try:
                    if replace:
                        for definition in replace.values():
                            exec(compile(definition, "<check>", "exec"), vars(module))
                    exec(code, vars(module))
                except SystemExit as stop:
                    exit_code = _errors.exit_status(stop)
        except _ChecksTimeout:
            raise
        except BaseException as raised:  # the learner's error: the check says what to make of it
            error = raised
            exit_code = 1
        finally:
            with harness._sections.harness():
                sys.stdin, sys.stdout, sys.stderr, sys.argv, sys.modules["__main__"], cwd = saved
                try:
                    harness._chdir(cwd)
                except OSError:
                    pass
        with harness._sections.harness():
            files = {} if self._workspace is not None else _kept_files(folder)
            if own_folder is not None:
                shutil.rmtree(own_folder, ignore_errors=True)
            names = {key: value for key, value in vars(module).items() if not key.startswith("__")}
            return _checklib.Run(
                answers if answers is not None else text.split("\n")[:-1] if text.endswith("\n")
                else text.split("\n") if text else [],
                output.kept.text(), transcript.text(), error,
                _errors.learner_line(error) if error is not None else 0, exit_code, stdin.reads, names, files)


    def _replaced(self, replace):
        """The program without its top-level definitions of the names in `replace` (its lines keep
        their numbers)."""
        tree = ast.parse(self._source, harness.PROGRAM_NAME)
        tree.body = [node for node in tree.body
                     if not (isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef))
                             and node.name in replace)]
        return compile(tree, harness.PROGRAM_NAME, "exec")


def _write_into(folder, name, text):
    parts = str(name).split("/")
    if any(part in ("", ".", "..") for part in parts):
        raise ValueError("a check writes files by plain relative names")
    path = os.path.join(folder, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def _kept_files(folder):
    """The text files a run wrote in `folder`, by relative name, within the limits a check reads."""
    kept = {}
    for root, folders, names in os.walk(folder):
        folders[:] = sorted(name for name in folders if not _is_link(os.path.join(root, name)))
        for name in sorted(names):
            path = os.path.join(root, name)
            if len(kept) >= _checklib.KEPT_FILES or _is_link(path):
                continue
            try:
                with open(path, encoding="utf-8", errors="replace") as text:
                    kept[os.path.relpath(path, folder).replace(os.sep, "/")] = text.read(_checklib.KEPT_FILE_CHARS)
            except OSError:
                pass
    return kept


class _Context:
    """What a check function's Program stands on: the check run's names and output, and the harness's
    ways to call the learner's code and run it again."""

    def __init__(self, namespace, extra, rerun, workspace, folder):
        self._namespace = namespace
        self.printed = extra["printed"]
        self.source = extra["source_code"]
        self.given_input = extra["given_input"]
        self.error_name = extra["error_name"]
        self.rerun = rerun
        self.workspace = workspace
        self.folder = folder  # where the check run worked
        self.names = None

    def for_check(self):
        """This context for one check: a copy of the names, so one check cannot change another's."""
        own = _Context.__new__(_Context)
        own.__dict__.update(self.__dict__)
        own.names = {key: value for key, value in self._namespace.items() if not key.startswith("__")}
        return own

    def workspace_function(self, name):
        for module_name, module in list(sys.modules.items()):
            path = getattr(module, "__file__", None)
            if module_name != "__main__" and isinstance(path, str) and self.workspace.relative(path) is not None:
                found = getattr(module, name, None)
                if callable(found):
                    return found
        return None

    def call(self, function, args, kwargs, doing, answers, capture):
        with harness._sections.harness():
            saved = (sys.stdin, sys.stdout)
            output = harness._Output(-1, "<stdout>")
            sys.stdout = harness._text_stream(output, True)
            if answers is not None:
                if isinstance(answers, str):
                    answers = [answers]
                sys.stdin = _Answers(_answers_text(answers), None)
        try:
            with _Armed():
                value = function(*args, **kwargs)
        except _ChecksTimeout:
            raise
        except BaseException as error:
            raise _checklib.LearnerCrash(error, doing)
        finally:
            with harness._sections.harness():
                sys.stdin, sys.stdout = saved
        return value, output.kept.text()

    def run(self, answers, folder, replace, files=None, arguments=None):
        return self.rerun.run(_answers_text(answers), folder, answers, replace, files, arguments)

    def workspace_module(self, name):
        if self.workspace is None or not isinstance(name, str) or not name.isidentifier():
            return None
        module = sys.modules.get(name)
        path = getattr(module, "__file__", None)
        if module is not None and isinstance(path, str) and self.workspace.relative(path) is not None:
            return module
        if self.workspace.file_text(name + ".py") is None:
            return None
        import importlib

        try:
            with _Armed():
                return importlib.import_module(name)
        except _ChecksTimeout:
            raise
        except BaseException as error:
            raise _checklib.LearnerCrash(error, "importing %s.py" % name)

    def new_folder(self):
        return None if self.workspace is not None else tempfile.mkdtemp(prefix="runs-")

    def drop_folder(self, folder):
        if folder is not None:
            shutil.rmtree(folder, ignore_errors=True)

    def _path(self, name):
        parts = str(name).split("/")
        if any(part in ("", ".", "..") for part in parts):
            return None
        root = self.workspace.folder if self.workspace is not None else self.folder
        return os.path.join(root, *parts)

    def file_text(self, name):
        if self.workspace is not None:
            return self.workspace.file_text(name)
        path = self._path(name)
        if path is None or _is_link(path):
            return None
        try:
            with open(path, encoding="utf-8", errors="replace") as text:
                return text.read()
        except OSError:
            return None

    def files(self):
        if self.workspace is not None:
            return self.workspace.files()
        return sorted(_kept_files(self.folder))

    def write_file(self, name, text):
        _write_into(self.workspace.folder if self.workspace is not None else self.folder, name, text)


def run_checks(channel, checks, namespace, extra, exit_code, folder=None):
    channel.send("checks")
    workspace = harness._workspace
    if folder is not None:
        try:
            harness._chdir(folder)
        except OSError:
            pass
    else:
        folder = harness._getcwd()
    context = _Context(namespace, extra, extra["run_again"], workspace, folder)
    base = dict(namespace)
    base.update(extra)
    base["program"] = _checklib.Program(context.for_check())
    for name in _HELPERS:
        base[name] = getattr(_checklib, name)
    budget = _Budget(CHECK_SECONDS, channel, exit_code)
    try:
        for index, check in enumerate(checks):
            budget.index = index
            if budget.expired:
                channel.send("check", index, "timeout")
                break
            if isinstance(check, BaseException):
                kind, line, message = _errors.error_fields(check)
                channel.send("check", index, "error", kind, 0, message, "")
                continue
            doing = ""
            try:
                with harness._sections.learner():
                    harness._sections.armed = True
                    passed, feedback = check.run(dict(base), context)
            except _Verdict as verdict:
                error, doing = verdict.error, verdict.doing
            except BaseException as raised:  # one failing check never stops the others
                error = raised
            else:
                if passed:
                    channel.send("check", index, "pass")
                else:
                    channel.send("check", index, "fail", harness._cut(feedback, FEEDBACK_LIMIT))
                continue
            if budget.expired or isinstance(error, _ChecksTimeout):
                channel.send("check", index, "timeout")
                break
            kind, line, message = _errors.error_fields(error)
            trace = _errors.traceback_text(error, extra["source_code"])
            trace = harness._cut(trace, harness.TRACEBACK_LIMIT)
            channel.send("check", index, "error", kind, line, message, trace, doing)
    finally:
        budget.stop()
