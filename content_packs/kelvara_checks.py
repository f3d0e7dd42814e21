# Runs a learner's program for Kelvara's offline practice, then (when a checks file is given)
# evaluates each check expression in the program's namespace.
#
#   python3 -I -X utf8 kelvara_checks.py CHANNEL_FD PROGRAM [CHECKS]
#
# The program's own output goes to standard output and error as usual. What Kelvara needs to know
# (the learner's error and each check's verdict) goes as lines to the file descriptor CHANNEL_FD, so
# nothing the program prints can be mistaken for a result. Fields of a line are separated by tabs;
# backslash, tab, line feed and carriage return inside a field are escaped as \\ \t \n \r.
#
# Lines written on the channel:
#   start                             the program is about to run
#   error TYPE LINE MESSAGE           the program ended with an exception (LINE 0: not in its code)
#   exit CODE                         the program called sys.exit() with a whole number
#   check INDEX pass|fail|error DETAIL
#   done                              every check has been evaluated
#
# Kept to the modules that Python has loaded anyway, so that a run starts as fast as a bare one.

import os
import sys

PROGRAM_NAME = "main.py"


def _escape(text):
    return (
        str(text)
        .replace("\\", "\\\\")
        .replace("\t", "\\t")
        .replace("\n", "\\n")
        .replace("\r", "\\r")
    )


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


class Channel:
    def __init__(self, fd):
        self._fd = fd

    def send(self, *fields):
        line = "\t".join(_escape(field) for field in fields) + "\n"
        data = line.encode("utf-8", "replace")
        while data:
            written = os.write(self._fd, data)
            data = data[written:]


def _learner_line(error):
    """The line of the learner's code where `error` arose: the innermost frame in the program."""
    if isinstance(error, SyntaxError) and error.filename == PROGRAM_NAME:
        return error.lineno or 0
    line = 0
    tb = error.__traceback__
    while tb is not None:
        if tb.tb_frame.f_code.co_filename == PROGRAM_NAME:
            line = tb.tb_lineno
        tb = tb.tb_next
    return line


def _print_traceback(error, source):
    """The traceback as Python prints it, with only the learner's own frames."""
    import linecache
    import traceback

    # The program's lines come from its text, never from a file of that name in the working folder.
    linecache.cache[PROGRAM_NAME] = (len(source), None, source.splitlines(True), PROGRAM_NAME)

    sys.stdout.flush()
    report = traceback.TracebackException.from_exception(error)
    report.stack = traceback.StackSummary.from_list(
        [frame for frame in report.stack if frame.filename == PROGRAM_NAME]
    )
    # The chained exceptions belong to the same program; keep their frames filtered too.
    cause = report.__cause__ or report.__context__
    while cause is not None:
        cause.stack = traceback.StackSummary.from_list(
            [frame for frame in cause.stack if frame.filename == PROGRAM_NAME]
        )
        cause = cause.__cause__ or cause.__context__
    sys.stderr.write("".join(report.format()))
    sys.stderr.flush()


def _read_checks(path):
    checks = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line:
                label, _, expression = line.partition("\t")
                checks.append((_unescape(label), _unescape(expression)))
    return checks


def main():
    channel = Channel(int(sys.argv[1]))
    program_path = sys.argv[2]
    checks = _read_checks(sys.argv[3]) if len(sys.argv) > 3 else None
    with open(program_path, encoding="utf-8") as program:
        source = program.read()

    # The learner's program sees itself as the script being run.
    sys.argv = [PROGRAM_NAME]
    namespace = {"__name__": "__main__", "__file__": program_path, "__builtins__": __builtins__}
    exit_code = 0
    channel.send("start")
    try:
        code = compile(source, PROGRAM_NAME, "exec")
        exec(code, namespace)
    except SystemExit as stop:
        if stop.code is None or isinstance(stop.code, int):
            exit_code = stop.code or 0
        else:
            sys.stdout.flush()
            sys.stderr.write(str(stop.code) + "\n")
            exit_code = 1
        channel.send("exit", exit_code)
    except BaseException as error:  # noqa: B036 - KeyboardInterrupt and MemoryError are the learner's too
        # Report first: printing the traceback needs memory that a MemoryError may not leave.
        channel.send("error", type(error).__name__, _learner_line(error), error)
        try:
            _print_traceback(error, source)
        except BaseException:
            sys.stderr.write("%s: %s\n" % (type(error).__name__, error))
        exit_code = 1
    try:
        sys.stdout.flush()
    except BaseException:
        pass

    if checks is not None:
        for index, (label, expression) in enumerate(checks):
            try:
                verdict = "pass" if eval(expression, namespace) else "fail"
                detail = ""
            except BaseException as error:  # one failing check never stops the others
                verdict = "error"
                detail = "%s: %s" % (type(error).__name__, error)
            channel.send("check", index, verdict, detail)
        try:
            sys.stdout.flush()
        except BaseException:
            pass
    channel.send("done")
    sys.stderr.flush()
    sys.exit(exit_code)


if __name__ == "__main__":
    main()
