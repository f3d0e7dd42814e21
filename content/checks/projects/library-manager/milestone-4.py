# Library Manager, milestone 4: "Write tests for everyday actions and edge cases."
# The starter's test_library.py asks for unittest tests of adding, searching, checking out and
# returning books, and of edge cases such as an unknown title or a book that is already checked out.
# The tests are judged by what they catch: they run against the learner's own Library (they must all
# pass, and each must assert something), then against the same Library broken on purpose in one way
# at a time, and each broken version must make at least one test fail.

import ast
import os
import sys
import types
import unittest

from kelvara_checklib import check, fail

INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n"

COUNTER = "_kelvara_asserted_"
# What unittest calls set up and tear down; every other method runs only when its name starts with test.
FIXTURES = {"setUp", "tearDown", "setUpClass", "tearDownClass", "setUpModule", "tearDownModule",
            "asyncSetUp", "asyncTearDown"}


class _CountAsserts(ast.NodeTransformer):
    """Counts each plain assert statement as it runs (the TestCase's assert methods are counted where
    they are called)."""

    def visit_Assert(self, node):
        count = ast.Expr(ast.Call(ast.Name(COUNTER, ast.Load()), [], []))
        return [ast.copy_location(count, node), node]


def test_files(program):
    names = [name for name in program.files() if "/" not in name and name.startswith("test") and name.endswith(".py")]
    if not names:
        fail("Your project has no test_library.py: the tests of this milestone go there (the starter made it).")
    return names


class Report:
    """How one run of the learner's tests went."""

    def __init__(self):
        self.load_error = None  # (file, text) when a test file does not load
        self.tests = []  # [(name, outcome, text, asserts)]: outcome pass, fail, error or skip

    @property
    def ran(self):
        return [test for test in self.tests if test[1] != "skip"]

    def failing(self):
        return [test for test in self.tests if test[1] in ("fail", "error")]


def _error_text(error, path):
    """The error as the learner reads it: its type, its message and their test file's line."""
    line = 0
    trace = error.__traceback__
    while trace is not None:
        if trace.tb_frame.f_code.co_filename == path:
            line = trace.tb_lineno
        trace = trace.tb_next
    message = str(error).strip().splitlines()
    text = type(error).__name__ + (": " + message[0] if message else "")
    return text + (" (line %d of %s)" % (line, os.path.basename(path)) if line else "")


def run_tests(sources, main_module):
    """Runs the tests of `sources` ({file name: text}) with `main_module` as the module main, and gives
    a Report. Runs as the learner's code, within the checks' time."""
    report = Report()
    counter = [0]

    def asserted():
        counter[0] += 1

    def counted(method):
        def call(*args, **kwargs):
            counter[0] += 1
            return method(*args, **kwargs)

        return call

    class Result(unittest.TestResult):
        def startTest(self, test):
            counter[0] = 0
            super().startTest(test)

        def _add(self, test, outcome, error=None):
            name = getattr(test, "_testMethodName", None) or str(test)
            report.tests.append((name, outcome, _error_text(error[1], paths.get(type(test).__module__, ""))
                                 if error else "", counter[0]))

        def addSuccess(self, test):
            super().addSuccess(test)
            self._add(test, "pass")

        def addFailure(self, test, error):
            super().addFailure(test, error)
            self._add(test, "fail", error)

        def addError(self, test, error):
            super().addError(test, error)
            self._add(test, "error", error)

        def addSkip(self, test, reason):
            super().addSkip(test, reason)
            self._add(test, "skip")

        def addSubTest(self, test, subtest, error):
            super().addSubTest(test, subtest, error)
            if error is not None:
                self._add(test, "fail" if issubclass(error[0], test.failureException) else "error", error)

    saved_modules = {name: sys.modules.get(name) for name in ["main"] + [name[:-3] for name in sources]}
    saved_asserts = {name: value for name, value in vars(unittest.TestCase).items()
                     if (name.startswith("assert") or name == "fail") and callable(value)}
    paths = {}
    suite = unittest.TestSuite()
    try:
        sys.modules["main"] = main_module
        for name, value in saved_asserts.items():
            setattr(unittest.TestCase, name, counted(value))
        for file_name, text in sources.items():
            module_name = file_name[:-3]
            path = os.path.join(os.getcwd(), file_name)
            paths[module_name] = path
            module = types.ModuleType(module_name)
            module.__file__ = path
            vars(module)[COUNTER] = asserted
            # Registered as an import would, so that unittest finds its setUpModule().
            sys.modules[module_name] = module
            try:
                tree = ast.fix_missing_locations(_CountAsserts().visit(ast.parse(text, path)))
                exec(compile(tree, path, "exec"), vars(module))
            except (Exception, SystemExit) as error:
                report.load_error = (file_name, _error_text(error, path))
                return report
            suite.addTests(unittest.defaultTestLoader.loadTestsFromModule(module))
        suite.run(Result())
    finally:
        for name, value in saved_asserts.items():
            setattr(unittest.TestCase, name, value)
        for name, module in saved_modules.items():
            if module is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = module
    return report


# ---- The Library broken on purpose --------------------------------------------------------------


def _known(search, library, title):
    return any(getattr(book, "title", None) == title for book in list(search(library, title) or []))


def breakages(library_class):
    """{what is broken: {method name: broken method}}, each made from the learner's own methods."""
    search, check_out, return_book = (getattr(library_class, name, None)
                                      for name in ("search", "check_out", "return_book"))

    def adds_nothing(self, book):
        return None

    def finds_nothing(self, text):
        return []

    def never_lends(self, title):
        return False

    def never_takes_back(self, title):
        return False

    def lends_twice(self, title):
        return check_out(self, title) or _known(search, self, title)

    def lends_unknown(self, title):
        return check_out(self, title) or not _known(search, self, title)

    def takes_back_unknown(self, title):
        return return_book(self, title) or not _known(search, self, title)

    return {
        "adding": {"add_book": adds_nothing},
        "searching": {"search": finds_nothing},
        "checking out": {"check_out": never_lends},
        "returning": {"return_book": never_takes_back},
        "unknown": {"check_out": lends_unknown, "return_book": takes_back_unknown},
        "twice": {"check_out": lends_twice},
    }


# What each broken version does, and the test that would catch it.
BROKEN = {
    "adding": ("add_book() adds nothing", "add a book, then check that search() finds it"),
    "searching": ("search() finds nothing", "add a book and check that searching for its title or author "
                  "finds it"),
    "checking out": ("check_out() never lends a book", "check that check_out() gives True for a book on the shelf"),
    "returning": ("return_book() never takes a book back", "check out a book, then check that return_book() "
                  "gives True"),
    "unknown": ("check_out() and return_book() accept a title that is not in the library",
                "check that check_out() or return_book() gives False for an unknown title"),
    "twice": ("check_out() lends a book that is already checked out",
              "check out the same book twice and check that the second time gives False"),
}


def main_module(program):
    module = types.ModuleType("main")
    vars(module).update(program.names)
    module.__file__ = "main.py"  # as an error names the module
    return module


FIRST = "First make your tests run and pass on your own code (see the first check)."


def own_run(program, first=False):
    """The learner's tests against their own code, with what the check needs of them. Only the first
    check explains why they do not load."""
    names = test_files(program)
    sources = {name: program.file_text(name) or "" for name in names}
    report = program.call(run_tests, sources, main_module(program), shown="the tests in " + " and ".join(names))
    if report.load_error and not first:
        fail(FIRST)
    if report.load_error:
        fail(f"{report.load_error[0]} could not be loaded: {report.load_error[1]}.",
             "Its first lines should be: import unittest and from main import Book, Library.")
    return names, sources, report


def not_run_hint(sources):
    """A mistake that keeps tests from running: a method whose name does not start with test, or two
    tests with the same name."""
    for text in sources.values():
        try:
            tree = ast.parse(text)
        except SyntaxError:
            continue
        for node in ast.walk(tree):
            if isinstance(node, ast.ClassDef):
                methods = [item.name for item in node.body if isinstance(item, (ast.FunctionDef, ast.AsyncFunctionDef))]
                if not node.bases and any(name.startswith("test") for name in methods):
                    return (f"The class {node.name} does not inherit from unittest.TestCase, so unittest "
                            f"finds no tests in it: write class {node.name}(unittest.TestCase):")
                for name in methods:
                    if methods.count(name) > 1 and name.startswith("test"):
                        return (f"Two tests are named {name}: the second replaces the first, which never runs. "
                                "Give each test its own name.")
                for name in methods:
                    if not name.startswith(("test", "_")) and name not in FIXTURES:
                        return (f"unittest runs only the methods whose names start with test: {name}() "
                                "never runs.")
    return None


@check("The tests in test_library.py all pass on your code")
def all_pass(program):
    names, sources, report = own_run(program, first=True)
    if not report.ran:
        fail(f"{' and '.join(names)} holds no test that unittest runs.",
             not_run_hint(sources) or "Write each test as a method whose name starts with test_, in a class "
             "that inherits from unittest.TestCase.")
    failing = report.failing()
    if failing:
        listed = "\n".join(f"    {name}: {text}" for name, _, text, _ in failing[:5])
        fail(f"{len(failing)} of your {len(report.ran)} tests did not pass on your own code:\n{listed}\n"
             "A test must pass when the code is right: check what the test expects, then the code.")


@check("Every test checks its result with an assert")
def tests_assert(program):
    _, _, report = own_run(program)
    silent = [name for name, outcome, _, asserts in report.ran if asserts == 0]
    if silent:
        fail(f"{', '.join(silent[:4])} {'runs' if len(silent) == 1 else 'run'} without asserting anything, "
             f"so {'it' if len(silent) == 1 else 'they'} can never fail.",
             "Check each result: self.assertEqual(...), self.assertTrue(...), self.assertFalse(...), or "
             "assert; a print() shows a result but does not check it.")


def catches(program, *kinds):
    names, sources, report = own_run(program)
    if not report.ran or report.failing():
        fail(FIRST)
    library_class = program.function("Library", "Your main.py has no class Library: the starter defines it, keep it.")
    broken = breakages(library_class)
    for kind in kinds:
        saved = {name: vars(library_class).get(name) for name in broken[kind]}
        try:
            for name, method in broken[kind].items():
                setattr(library_class, name, method)
            result = program.call(run_tests, sources, main_module(program),
                                  shown="the tests in " + " and ".join(names))
        finally:
            for name, method in saved.items():
                if method is None:
                    delattr(library_class, name)
                else:
                    setattr(library_class, name, method)
        if result.load_error is None and not result.failing():
            what, test = BROKEN[kind]
            fail(f"The check broke your Library on purpose: {what}. All your tests still passed, so "
                 f"they would not notice that mistake. To catch it, {test}.", not_run_hint(sources))


@check("The tests catch a Library that adds or finds nothing")
def catches_adding_and_searching(program):
    catches(program, "adding", "searching")


@check("The tests catch check_out() and return_book() that do nothing")
def catches_lending(program):
    catches(program, "checking out", "returning")


@check("The tests catch an unknown title being lent or returned")
def catches_unknown(program):
    catches(program, "unknown")


@check("The tests catch a book lent while it is already checked out")
def catches_twice(program):
    catches(program, "twice")
