# "Run tests" of a project's workspace: its unittest tests (test*.py) run as `python -m unittest` runs
# them, each outcome on the harness's channel. Part of the practice harness: kelvara_checks.py loads it
# by its path (never by import, so no learner file can stand in for it) and gives it `harness`, its own
# module, before running it, as well as the original builtins.

import sys
# Before the workspace is on the import path, as `python -m unittest` has it loaded before the tests.
import unittest

_errors = harness._errors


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
        lines = [line for line in _errors.text_of(value).splitlines() if line.strip()]
        return lines[-1].strip() if lines else _errors.type_name(value)
    text = _errors.text_of(value) if failure else _errors.message(value)
    return "%s: %s" % (_errors.type_name(value), text) if text else _errors.type_name(value)


def _test_result_class(channel):
    class _Reported(unittest.TextTestResult):
        """Tells the channel each test's outcome as the usual text result prints it."""

        def _send(self, status, test, message=""):
            with harness._sections.harness():
                name = harness._cut(_test_name(test), 1000)
                channel.send("test", status, name, harness._cut(message, harness.MESSAGE_LIMIT))

        def startTest(self, test):
            super().startTest(test)
            with harness._sections.harness():
                channel.send("running", harness._cut(_test_name(test), 1000))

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
            self._send("skip", test, _errors.text_of(reason))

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


def run_tests(channel, workspace):
    """Runs the unittest tests (test*.py) of `workspace` as `python -m unittest` does, their report in
    the console, each outcome on the channel."""
    sys.stdout = sys.__stdout__ = harness._text_stream(harness._Output(1, "<stdout>"), True)
    sys.stdin = sys.__stdin__ = harness._text_stream(harness._Console(channel), False)
    sys.argv = ["python -m unittest"]
    result_class = _test_result_class(channel)
    exit_code = 0
    channel.send("start")
    try:
        with harness._sections.learner():
            suite = unittest.TestLoader().discover(workspace.folder, "test*.py", workspace.folder)
            # How many there are: a test that ends the process leaves the rest unreported.
            with harness._sections.harness():
                channel.send("tests", suite.countTestCases())
            result = unittest.TextTestRunner(stream=sys.stderr, verbosity=2, resultclass=result_class).run(suite)
        exit_code = 0 if result.wasSuccessful() else 1
    except SystemExit as stop:
        exit_code = _errors.exit_status(stop)
        channel.send("exit", exit_code)
    except BaseException as error:
        channel.send("error", *_errors.error_fields(error))
        harness._write_error_text(_errors.traceback_text(error, ""))
        exit_code = 1
    channel.send("done")
    raise SystemExit(exit_code)
