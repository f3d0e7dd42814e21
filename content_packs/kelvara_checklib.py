# What a check file uses: the `check` decorator, `fail`, the learner's program as a `Program`, and
# small helpers for what many checks do (numbers in a text, lines, typed answers shown as a reader
# sees them). Part of the practice harness: kelvara_checks.py loads it by its path and gives it
# `harness`; a check file reaches it with `from kelvara_checklib import ...`, which the harness
# answers with this module while the check file loads (before the learner's program runs, so no
# learner file can stand in for it or for the modules a check file imports).
#
# A check file holds the checks of one exercise, in the order they are shown:
#
#     from kelvara_checklib import check, fail, has_number
#
#     INPUT = "3\n4.5\n"      # what "Check task" types at the program's questions (optional)
#
#     @check("Prints the area: length times width")
#     def area(program):
#         run = program.run("3", "4.5")
#         if not has_number(run.printed, 13.5):
#             fail(f"When the check typed {run.typed}, your program printed:\n{run.shown}\n"
#                  "The area, 13.5, is not in it.")
#
# A check passes when its function returns. `fail(sentence, mistake)` fails it with a sentence for a
# beginner: what was tried, what was expected, what came out, and, when the check recognises it, the
# common mistake behind it. An error in the learner's code while a check calls it or runs it again is
# reported as that error, with the learner's own traceback; a check never shows its own code.

import ast as _ast
import builtins as _builtins
import contextlib as _contextlib
import io as _io
import json as _json
import math as _math
import os as _os
import re as _re
import shutil as _shutil
import tempfile as _tempfile

# How much of a value, an output or a file a failure sentence quotes.
SHOWN_CHARS = 80
SHOWN_LINES = 12
# What a run keeps of the files it wrote, for the check to read.
KEPT_FILES = 40
KEPT_FILE_CHARS = 64 << 10

_registry = []


def check(label):
    """Marks a function of a check file as a check, shown with `label` (a short sentence a beginner
    understands). The function takes the learner's program (a `Program`)."""
    if not isinstance(label, str) or not label.strip():
        raise ValueError("a check needs a label")

    def register(function):
        _registry.append((label, function))
        return function

    return register


class Failed(Exception):
    """A check's verdict that the code does not do what the exercise asks; its text is for the
    learner."""

    def __init__(self, sentence, mistake=None):
        super().__init__(sentence)
        self.sentence = sentence
        self.mistake = mistake

    def text(self):
        return self.sentence if not self.mistake else self.sentence + "\n" + self.mistake


def fail(sentence, mistake=None):
    """Fails the check with `sentence`; `mistake` names the common mistake behind it, when known."""
    raise Failed(sentence, mistake)


class LearnerCrash(Exception):
    """The learner's code raised `error` while the check was `doing` something ("calling
    average(2, 4, 6)"): reported as the learner's error, with their traceback."""

    def __init__(self, error, doing):
        super().__init__(doing)
        self.error = error
        self.doing = doing


# ---- Showing values and texts as a beginner reads them -------------------------------------------


def show(value):
    """A value as Python writes it, cut to SHOWN_CHARS."""
    try:
        text = repr(value)
        if not isinstance(text, str):
            raise TypeError
    except Exception:
        text = "<%s object>" % type(value).__name__
    return text if len(text) <= SHOWN_CHARS else text[: SHOWN_CHARS - 1] + "\u2026"


def show_call(name, args=(), kwargs=None):
    """average(2, 4, 6)"""
    parts = [show(arg) for arg in args]
    parts += ["%s=%s" % (key, show(value)) for key, value in (kwargs or {}).items()]
    return "%s(%s)" % (name, ", ".join(parts))


def typed(answers):
    """The answers a check types, as a sentence says them: 9, 0 and /."""
    answers = _answer_lines(answers)
    shown = [repr(answer) if answer.strip() != answer or answer == "" else answer for answer in answers]
    if not shown:
        return "nothing"
    if len(shown) == 1:
        return shown[0]
    return ", ".join(shown[:-1]) + " and " + shown[-1]


def indented(text, lines=SHOWN_LINES):
    """A program's output, quoted under a sentence: indented, at most `lines` lines."""
    rows = text.rstrip("\n").split("\n") if text.strip() else []
    if not rows:
        return "    (nothing)"
    if len(rows) > lines:
        rows = rows[: lines - 1] + ["\u2026 (%d more lines)" % (len(rows) - lines + 1)]
    return "\n".join("    " + (row if len(row) <= 200 else row[:199] + "\u2026") for row in rows)


# ---- Reading output as a reader would --------------------------------------------------------------

_NUMBER = _re.compile(r"(?<![\w.])-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?|(?<![\w.])-?\.\d+")


def numbers(text):
    """Every number written in `text`, in order, as int or float: "9 / 4 = 2.250" gives [9, 4, 2.25]."""
    found = []
    for match in _NUMBER.finditer(str(text)):
        written = match.group()
        try:
            value = float(written)
        except ValueError:
            continue
        if _math.isfinite(value):
            found.append(int(value) if value.is_integer() and "." not in written and "e" not in written.lower()
                         else value)
    return found


def same_number(a, b, places=2):
    """Whether two numbers agree as a reader would compare them: to `places` decimals (2.25 and 2.250,
    39.98 and 39.980000000000004)."""
    try:
        return abs(float(a) - float(b)) <= 0.5 * 10 ** -places + 1e-9 * max(1.0, abs(float(b)))
    except (TypeError, ValueError, OverflowError):
        return False


def has_number(text, value, places=2):
    """Whether `text` writes the number `value` (to `places` decimals)."""
    return any(same_number(found, value, places) for found in numbers(text))


def lines(text):
    """The lines of `text` that hold something, without the spaces around them."""
    return [line.strip() for line in str(text).splitlines() if line.strip()]


def words(text):
    """The words of `text` in lower case, without punctuation: "Hello, Ada!" gives ["hello", "ada"]."""
    return _re.findall(r"[^\W_]+(?:['\u2019][^\W_]+)*", str(text).lower())


def says(text, phrase):
    """Whether `text` says `phrase`, whatever the case, the spaces and the punctuation around words."""
    wanted = words(phrase)
    have = words(text)
    if not wanted:
        return True
    return any(have[i : i + len(wanted)] == wanted for i in range(len(have) - len(wanted) + 1))


def plain(text):
    """`text` in lower case with its runs of white space made single blanks."""
    return " ".join(str(text).lower().split())


# ---- The learner's program --------------------------------------------------------------------------


def _answer_lines(answers):
    if len(answers) == 1 and isinstance(answers[0], (list, tuple)):
        answers = tuple(answers[0])
    if len(answers) == 1 and isinstance(answers[0], str) and "\n" in answers[0]:
        text = answers[0]
        return text[:-1].split("\n") if text.endswith("\n") else text.split("\n")
    return [str(answer) for answer in answers]


class Run:
    """One run of the learner's program that a check made: what it printed, what was typed, how it
    ended, the names it left and the files it wrote."""

    def __init__(self, answers, printed, transcript, error, error_line, exit_code, reads, names, files):
        self.answers = answers
        self.printed = printed
        # What a console shows: the output with each typed answer after its prompt.
        self.transcript = transcript
        self.error = error  # the exception that ended it, or None
        self.error_line = error_line
        self.exit_code = exit_code
        self.reads = reads  # how many answers the program read
        self.names = names
        self.files = files  # relative name -> text of what it wrote (a lesson's run)

    @property
    def typed(self):
        return typed(self.answers)

    @property
    def shown(self):
        """The console of this run, indented under a sentence."""
        return indented(self.transcript)

    @property
    def error_name(self):
        return type(self.error).__name__ if self.error is not None else None

    def crash_sentence(self):
        if self.error is None:
            return ""
        where = " on line %d" % self.error_line if self.error_line else ""
        text = _errors.message(self.error)
        return "%s%s%s" % (self.error_name, (": " + text) if text else "", where)


class Program:
    """The learner's program as a check sees it: the check run's output and names, and ways to run it
    again, call its functions and read its files."""

    def __init__(self, context):
        self._context = context
        self.names = context.names  # what the program defined in the check run
        self.printed = context.printed  # what the check run printed
        self.source = context.source
        self.given_input = context.given_input  # what the check run read
        self.error_name = context.error_name  # the exception that ended the check run, or None
        self.workspace = context.workspace is not None

    # -- names ------------------------------------------------------------------------------------

    def has(self, name):
        return name in self.names

    def value(self, name, sentence=None):
        """The value the program left in `name`; a missing name fails with `sentence`."""
        if name not in self.names:
            fail(sentence or "Your program has no variable named %s: the task asks for that name." % name)
        return self.names[name]

    def function(self, name, sentence=None):
        """The function (or class) called `name`: defined in the program or, in a workspace, in one of
        its own modules that the program imports."""
        found = self.names.get(name)
        if found is None and self._context.workspace is not None:
            found = self._context.workspace_function(name)
        if found is None or not callable(found):
            fail(sentence or "Your program does not define %s(): the task asks for a function with that "
                 "name." % name)
        return found

    # -- calling the learner's code ------------------------------------------------------------------

    def call(self, name, *args, answers=None, shown=None, **kwargs):
        """Calls the program's function `name` with these arguments and gives back what it returned.
        `answers` are typed at its input() calls. An error in it is the learner's error."""
        function = name if callable(name) else self.function(name)
        label = shown or show_call(name if isinstance(name, str) else _name_of(function), args, kwargs)
        return self._context.call(function, args, kwargs, "calling " + label, answers, False)[0]

    def capture(self, name, *args, answers=None, shown=None, **kwargs):
        """Like call(), and also what the call printed: (returned, printed)."""
        function = name if callable(name) else self.function(name)
        label = shown or show_call(name if isinstance(name, str) else _name_of(function), args, kwargs)
        return self._context.call(function, args, kwargs, "calling " + label, answers, True)

    def method(self, thing, name, *args, shown=None, **kwargs):
        """thing.name(*args): calls a method of an object the program made."""
        label = shown or show_call(type(thing).__name__ + "." + name, args, kwargs)
        bound = getattr(thing, name, None)
        if bound is None or not callable(bound):
            fail("Your %s has no method %s(): the task asks for one." % (type(thing).__name__, name))
        return self._context.call(bound, args, kwargs, "calling " + label, None, False)[0]

    def module(self, name):
        """A module of the project's workspace ("storage"), imported as the program would import it;
        fails when the workspace has none of that name."""
        found = self._context.workspace_module(name)
        if found is None:
            fail("Your project has no module %s.py that the program can import." % name)
        return found

    # -- the program's text ---------------------------------------------------------------------------

    @property
    def tree(self):
        """The program's syntax tree (the ast module's), for the rare check on how the code is written
        that its task asks for in so many words."""
        if self._tree is None:
            try:
                self._tree = _ast.parse(self.source)
            except (SyntaxError, ValueError):
                fail("Python cannot read your program, so the check cannot look at how it is written: mend "
                     "the error that Run shows first.")
        return self._tree

    _tree = None

    def uses(self, *kinds):
        """Whether the program has a construct of one of these kinds, named as the ast module names
        them: "For", "While", "ListComp", "Try", "With", "FunctionDef", "ClassDef"..."""
        return any(type(node).__name__ in kinds for node in _ast.walk(self.tree))

    def calls(self, name):
        """Whether the program calls a function or method of this name anywhere (`dump` finds
        json.dump(...) and dump(...))."""
        for node in _ast.walk(self.tree):
            if isinstance(node, _ast.Call):
                called = node.func
                if (isinstance(called, _ast.Name) and called.id == name) or (
                        isinstance(called, _ast.Attribute) and called.attr == name):
                    return True
        return False

    # -- running it again -----------------------------------------------------------------------------

    def run(self, *answers, crash_ok=False, replace=None, files=None, arguments=None):
        """Runs the program again, fresh, typing `answers` at its questions (one answer per question,
        or one text with line breaks) and gives back the `Run`. A lesson's run works in an empty
        folder; a project's in the check's copy of its workspace. A run that ends with an error fails
        the check with the learner's error, unless `crash_ok`.

        `replace` maps names of the program's top-level functions or classes to Python text that
        defines them otherwise: the program runs with those definitions in place of its own (to see
        whether its tests catch a broken version). `files` (relative name -> text) are written where
        the program runs, before it starts. `arguments` (a list of texts) are the program's
        command-line arguments, sys.argv[1:] (none when not given)."""
        answers = _answer_lines(answers)
        arguments = _argument_list(arguments)
        run = self._context.run(answers, None, replace, files, arguments)
        if run.error is not None and not crash_ok:
            doing = "running your program and typing %s" % typed(answers)
            if arguments:
                doing = "running your program with the arguments %s" % _shown_arguments(arguments) + (
                    " and typing %s" % typed(answers) if answers else "")
            raise LearnerCrash(run.error, doing)
        return run

    def tests(self, replace=None, files=None):
        """Runs the program again (with `replace` and `files` as run() takes them), then the unittest
        tests it defines, every test of every TestCase class of its own, and gives back a
        `TestReport`: how many ran and which did not pass. The program's own unittest.main(), if it
        calls one, runs unseen before; a check judges only what this run of its tests gives."""
        run = self.run(replace=replace, files=files, crash_ok=True)
        if run.error is not None:
            return TestReport(run, 0, [], [])
        import sys

        unittest = sys.modules.get("unittest")
        classes = [value for value in run.names.values() if isinstance(value, type) and unittest is not None
                   and issubclass(value, unittest.TestCase) and value.__module__ == "__main__"]
        if not classes:
            return TestReport(run, 0, [], [])
        loader = unittest.TestLoader()
        suite = unittest.TestSuite(loader.loadTestsFromTestCase(case) for case in classes)
        result = unittest.TestResult()
        self._context.call(suite.run, (result,), {}, "running your tests", None, False)
        failed = [(_test_name(test), _last_line(text)) for test, text in result.failures + result.errors]
        return TestReport(run, result.testsRun, failed, [_test_name(test) for test, _ in result.skipped])

    def runs(self, *inputs, crash_ok=False, files=None):
        """Runs the program once for each input, one after the other in the same folder, so that what
        one run writes the next can read; `files` are written there before the first. Gives back the
        list of runs."""
        folder = self._context.new_folder()
        done = []
        try:
            for answers in inputs:
                answers = _answer_lines((answers,)) if isinstance(answers, str) else [str(a) for a in answers]
                run = self._context.run(answers, folder, None, None if done else files, [])
                if run.error is not None and not crash_ok:
                    raise LearnerCrash(run.error, "running your program %s time and typing %s"
                                       % (("a second", "a third", "another")[min(len(done), 3) - 1]
                                          if done else "a first", typed(answers)))
                done.append(run)
        finally:
            self._context.drop_folder(folder)
        return done

    # -- files ----------------------------------------------------------------------------------------

    def file_text(self, name):
        """The text of a file of the check run (a project's workspace, or a lesson's working folder), or
        None."""
        return self._context.file_text(name)

    def files(self):
        """The sorted relative names of the check run's files."""
        return self._context.files()

    def write_file(self, name, text):
        """Writes a file where the program's functions work when a check calls them (the check's copy
        of a workspace, or the folder of the check run). A run again of a lesson's program starts in an
        empty folder: give it files with run(files=...)."""
        self._context.write_file(name, text)


class TestReport:
    """What a run of the learner's unittest tests gave: `ran` (how many tests ran), `failed` [(test
    name, the last line of what it said)] for the tests that failed or ended with an error, `skipped`
    (their names) and `run`, the `Run` of the program that defined them (its `error` is set when the
    program itself ended with an error, and then no test ran)."""

    def __init__(self, run, ran, failed, skipped):
        self.run = run
        self.ran = ran
        self.failed = failed
        self.skipped = skipped

    @property
    def passed(self):
        """Whether at least one test ran and every test passed."""
        return self.run.error is None and self.ran > 0 and not self.failed

    @property
    def caught(self):
        """Whether the tests noticed something wrong: one of them failed, or the program stopped."""
        return self.run.error is not None or bool(self.failed)


def _test_name(test):
    name = getattr(test, "_testMethodName", None)
    return name if isinstance(name, str) else str(test).split(" ")[0]


def _last_line(text):
    rows = lines(text)
    return rows[-1] if rows else ""


def _argument_list(arguments):
    if arguments is None:
        return []
    if isinstance(arguments, str):
        raise TypeError("arguments is a list of texts, one for each command-line argument")
    return [str(argument) for argument in arguments]


def _shown_arguments(arguments):
    """The arguments as a command line shows them: 3 "big apple" --verbose."""
    return " ".join(argument if argument and not any(c.isspace() or c in "\"'" for c in argument)
                    else _json.dumps(argument) for argument in arguments)


# ---- "Predict the output" exercises -----------------------------------------------------------------


def _shown_lines(text):
    """The lines of `text`, without the blank lines at its two ends and the spaces at each line's end
    (which a console does not show)."""
    rows = [row.rstrip() for row in str(text).replace("\r\n", "\n").split("\n")]
    while rows and not rows[0]:
        rows.pop(0)
    while rows and not rows[-1]:
        rows.pop()
    return rows


def _statements(source):
    """The statements of a program other than its prediction, as Python reads them (comments and
    layout left out), or None when Python cannot read it."""
    try:
        tree = _ast.parse(source)
    except (SyntaxError, ValueError):
        return None
    return [_ast.dump(node) for node in tree.body
            if not (isinstance(node, _ast.Assign) and any(isinstance(target, _ast.Name) and target.id == "prediction"
                                                          for target in node.targets))]


def check_prediction(program, printed, why=None, given=None):
    """The check of a "predict the output" exercise, whose program starts with prediction = \"\"\"...\"\"\":
    passes when the learner's prediction is `printed`, what the exercise's program prints, line for
    line (blank lines at its two ends and spaces at the ends of lines aside), and the program below
    it still prints that; else fails with the first line that differs. `why` maps the number of a line
    of `printed` (from 1) to a sentence that explains it, shown when that line is predicted wrong.
    `given`, the program as the exercise gives it (without the prediction), makes the check also
    refuse a program that was changed, even where the change prints the same."""
    wanted = _shown_lines(printed)
    if not program.has("prediction"):
        fail('Your program has no prediction = """ """ at its top any more: put it back, and write '
             "between its quotes what the program below it prints.")
    predicted = program.names["prediction"]
    if not isinstance(predicted, str):
        fail("Your prediction is %s, not text: write it between the triple quotes of "
             'prediction = """ """.' % show(predicted))
    if given is not None and _statements(program.source) != _statements(given):
        fail("The program below your prediction is not the one the exercise gives, so what it prints says "
             "nothing about your prediction.",
             "Put the program back as it was given (start the exercise again to see it), and change only "
             "the text between the triple quotes.")
    if _shown_lines(program.printed) != wanted:
        fail("The program below your prediction no longer prints what it printed at the start: it "
             "printed\n%s\nThe exercise is to predict what the program prints, without changing it." %
             indented(program.printed),
             "Put the program back as it was given (start the exercise again to see it), and change only "
             "the text between the triple quotes.")
    got = _shown_lines(predicted)
    if got == wanted:
        return
    if not got:
        fail("Your prediction is empty: write between the triple quotes exactly what the program prints, "
             "one line for each line it prints.")
    for number, (mine, real) in enumerate(zip(got, wanted), 1):
        if mine != real:
            mistake = None
            if mine.lower() == real.lower():
                mistake = "Look at the capital letters: Python prints each letter as the text holds it."
            elif mine.replace(" ", "") == real.replace(" ", ""):
                mistake = ("Look at the spaces: print() puts exactly one space between the values it is "
                           "given, unless sep= says otherwise.")
            elif mine.strip("\"'") == real or mine.replace("'", "").replace('"', "") == real:
                mistake = "print() shows text without its quotes."
            elif why and number in why:
                mistake = why[number]
            fail("Line %d of your prediction is\n    %s\nbut the program prints\n    %s" % (number, mine, real),
                 mistake)
    if len(got) < len(wanted):
        fail("Your prediction has %d line%s, and the program prints %d: after\n    %s\nit prints\n    %s" % (
            len(got), "" if len(got) == 1 else "s", len(wanted), got[-1], wanted[len(got)]),
             (why or {}).get(len(got) + 1, "Each print() starts a new line, and a loop prints once each "
                                           "time round."))
    fail("Your prediction has %d lines, and the program prints only %d: it prints nothing after\n    %s" % (
        len(got), len(wanted), wanted[-1] if wanted else "(nothing)"))


def _name_of(function):
    name = getattr(function, "__name__", None)
    return name if isinstance(name, str) else "the function"


def loads_json(text):
    """The value a JSON text holds, or None when it is not valid JSON."""
    try:
        return _json.loads(text)
    except (TypeError, ValueError, RecursionError):
        return None


def fields(thing):
    """What a record holds: a dictionary's values, or an object's attributes, as a dictionary."""
    if isinstance(thing, dict):
        return thing
    values = getattr(thing, "__dict__", None)
    if isinstance(values, dict):
        return values
    slots = getattr(type(thing), "__slots__", ())
    if isinstance(slots, str):
        slots = (slots,)
    return {name: getattr(thing, name) for name in slots if hasattr(thing, name)}


def values_of(thing):
    """The values a record holds (a dictionary's, an object's attributes, a tuple's or a list's items)."""
    if isinstance(thing, (tuple, list)):
        return list(thing)
    return list(fields(thing).values())


# ---- Loading a check file (the harness's side) ------------------------------------------------------


def load(path, shared_folders=None):
    """The checks of the check file at `path`, in its order, and its INPUT: ([(name, label, function)],
    input text). The modules whose names start with "_" in `shared_folders` (the check file's own
    folder when not given) are what check files share."""
    import sys

    with open(path, encoding="utf-8") as source:
        text = source.read()
    namespace = {"__name__": "kelvara_checks_of_item", "__file__": path, "__builtins__": _builtins}
    del _registry[:]
    # The helpers, and the modules beside the check file whose names start with "_" (code that the
    # checks of one project share), are importable while the check file loads, and only then.
    shared = {"kelvara_checklib": _THIS_MODULE}
    previous = {name: sys.modules.get(name) for name in shared}
    sys.modules.update(shared)
    try:
        for folder in shared_folders if shared_folders is not None else [_os.path.dirname(path)]:
            for name in sorted(_os.listdir(folder)):
                if name.startswith("_") and name.endswith(".py") and name[:-3].isidentifier():
                    _load_shared(folder, name, previous)
        exec(compile(text, path, "exec"), namespace)
    finally:
        for name, module in previous.items():
            if module is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = module
    found = []
    for label, function in _registry:
        found.append((getattr(function, "__name__", "check"), label, function))
    del _registry[:]
    given = namespace.get("INPUT", "")
    if not isinstance(given, str):
        raise TypeError("INPUT of a check file is the text typed at the program's questions")
    return found, given


def _load_shared(folder, name, previous):
    import sys

    if name[:-3] in sys.modules and name[:-3] in previous:
        return  # loaded already, by a check file's import of it
    module = type(_THIS_MODULE)(name[:-3])
    module.__file__ = _os.path.join(folder, name)
    previous.setdefault(name[:-3], sys.modules.get(name[:-3]))
    sys.modules[name[:-3]] = module
    with open(module.__file__, encoding="utf-8") as source:
        exec(compile(source.read(), module.__file__, "exec"), vars(module))


_THIS_MODULE = None
_errors = None


def _bind(module, errors):
    """Called by the harness once this module is loaded."""
    global _THIS_MODULE, _errors
    _THIS_MODULE = module
    _errors = errors
