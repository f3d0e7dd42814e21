# Runs a learner's program for Kelvara's offline practice, then (when a checks list is given)
# evaluates each check against what the program left behind.
#
#   python3 -I -X utf8 -u kelvara_checks.py CHANNEL_FD [--trace] [--shell] PROGRAM [CHECKS]
#   python3 -I -B -X utf8 -u kelvara_checks.py CHANNEL_FD [--trace] [--shell] --workspace FOLDER FILES BYTES ENTRY [CHECKS]
#   python3 -I -B -X utf8 -u kelvara_checks.py CHANNEL_FD --workspace FOLDER FILES BYTES --tests
#
# With --shell (never with CHECKS), a Python shell follows the program in its namespace, reading from the
# console (kelvara_shell.py); with --shell-alone in its place, the shell starts at once, in a namespace
# of its own, and PROGRAM (or ENTRY) is not run.
#
# CHECKS holds one check a line: LABEL <tab> EXPRESSION, both escaped as channel fields are; an
# EXPRESSION of the form @NAME is the check function NAME of the check file checks.py beside CHECKS.
# A project's workspace is the program's working folder and the first place it imports from; the
# program is the file ENTRY (a relative name) in it. While it runs, the workspace may hold at most
# FILES files and BYTES bytes. With --tests, the workspace's unittest tests (test*.py) run instead.
#
# The harness is this file and modules beside it, which it loads by their paths: kelvara_errors.py (the
# learner's errors as they should read them) always, and only when a run needs them
# kelvara_check_run.py and kelvara_checklib.py (the checks, and what a check can use), kelvara_workspace.py (a
# project's workspace and its limits), kelvara_test_run.py ("Run tests"), kelvara_trace.py (the
# step recorder) and kelvara_shell.py (the shell after a run, whose channel lines it describes). Where
# the runner has compiled the harness ahead (NAME.pyc beside NAME.py, or a folder of .pyc files only,
# this file's among them, run in place of it), the compiled code is taken.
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
#   check INDEX fail FEEDBACK           FEEDBACK may be empty; sentences for the learner
#   check INDEX error TYPE LINE MESSAGE TRACEBACK DOING
#                                       an error while the check ran; LINE is the learner's line (0:
#                                       none), TRACEBACK holds the learner's frames only, DOING says
#                                       what the check was doing ("calling average(2, 4, 6)"), or is
#                                       empty
#   check INDEX timeout                 the time budget ran out during this check; the rest are not run
#   tests COUNT                         a --tests run found COUNT tests
#   running NAME                        a --tests run starts the test NAME
#   test STATUS NAME MESSAGE            one unittest test of a --tests run; STATUS is pass, fail, error
#                                       or skip; MESSAGE is empty on a pass
#   killed SIGNAL                       in the sandbox, the small program between bubblewrap and this
#                                       one (kelvara_signal_teller) says that SIGNAL killed it
#   shell, prompt TEXT, line, line-error TYPE LINE MESSAGE, line-stopped cpu
#                                       the shell after the program (see kelvara_shell.py)
#   done
#
# The learner always sees their own error, never this file's frames, whatever the program does to
# sys.stdout, builtins or its exception classes. Kept to modules that Python has loaded anyway (and
# `select`), so that a run starts as fast as a bare one; the rest is imported only when needed.

import builtins
import io
import marshal
import os
import select
import sys

PROGRAM_NAME = "main.py"
# What the shell's statements are called in tracebacks, as in Python's own shell.
SHELL_NAME = "<stdin>"
MESSAGE_LIMIT = 2000
TRACEBACK_LIMIT = 8000
# What the harness keeps of the program's output and input for the checks.
KEPT_BYTES = 4 << 20

# The program may replace any of these; the harness keeps using the originals. Copying the builtins
# into the globals of this module (and of its own modules) keeps its code working whatever the program
# does to `builtins`.
_ORIGINAL_BUILTINS = {name: value for name, value in vars(builtins).items() if not name.startswith("__")}
globals().update(_ORIGINAL_BUILTINS)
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
_join = os.path.join
_loads = marshal.loads
# The first bytes of a compiled file that this interpreter can load (its importer is loaded anyway).
_MAGIC = getattr(sys.modules.get("_frozen_importlib_external"), "MAGIC_NUMBER", None)
_HARNESS_MODULE = sys.modules.get("__main__")
# The import path before anything of the learner's is put on it.
_PYTHON_PATH = list(sys.path)
_STREAMS = (sys.stdin, sys.stdout, sys.stderr)
_MISSING = object()


def _cut(text, limit):
    return text if len(text) <= limit else text[: limit - 1] + "\u2026"


def _escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def _write_all(fd, data):
    while data:
        data = data[_write(fd, data) :]


def _write_error_text(text):
    try:
        _write_all(2, text.encode("utf-8", "replace"))
    except OSError:
        pass


# ---- The harness's own modules ---------------------------------------------------------------------

_FOLDER = os.path.dirname(os.path.abspath(__file__))


def _code(name):
    """The compiled code of the harness's module `name` and its path: from NAME.pyc in this file's
    folder when the runner compiled the harness ahead (compiling it at every start would cost a run a
    quarter of a bare interpreter's start), else from NAME.py. None when neither can be read."""
    path = _join(_FOLDER, name + ".pyc")
    try:
        with open(path, "rb") as compiled:
            data = compiled.read()
        if data[:4] == _MAGIC:
            return _loads(data[16:]), path
    except (OSError, ValueError, EOFError, TypeError):
        pass
    path = _join(_FOLDER, name + ".py")
    try:
        with open(path, encoding="utf-8") as source:
            return compile(source.read(), path, "exec"), path
    except OSError:
        return None, path


def _load(name):
    """The harness's own module `name` from this file's folder, loaded by its path and kept out of
    sys.modules, so that a learner's file of the same name (in the workspace, first on the import path,
    or in the run folder) is never taken for it. It finds this module as `harness`."""
    code, path = _code(name)
    if code is None:
        # The runner checks that every part is there; should one go missing all the same, say so
        # plainly rather than in a traceback.
        _write_error_text("This installation's practice checker is incomplete: %s is missing.\n" % path)
        _exit(1)
    module = _ModuleType(name)
    namespace = vars(module)
    namespace.update(_ORIGINAL_BUILTINS)
    namespace.update(__file__=path, harness=_HARNESS_MODULE)
    exec(code, namespace)
    return module


_errors = _load("kelvara_errors")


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


_workspace = None


def _workspace_arguments(arguments):
    """Takes "--workspace FOLDER FILES BYTES" off the front of `arguments` and sets up the workspace
    (main() starts it)."""
    global _workspace, PROGRAM_NAME
    if arguments[:1] != ["--workspace"]:
        return arguments
    _workspace = _load("kelvara_workspace").Workspace(*arguments[1:4])
    arguments = arguments[4:]
    if arguments[:1] != ["--tests"]:
        # Tracebacks and the learner's line name the entry as the learner knows it.
        PROGRAM_NAME = arguments[0]
        arguments = [_join(_workspace.folder, arguments[0])] + arguments[1:]
    return arguments


# ---- The run ---------------------------------------------------------------------------------------


def _tracer(program_path, channel, output, console, asked):
    """The step recorder of Step through (kelvara_trace.py beside this file) when the run asks for one
    (by argument, or by a marker in the run folder), else None."""
    if not asked and not os.path.exists(os.path.join(os.path.dirname(program_path), ".kelvara-trace")):
        return None
    code, _ = _code("kelvara_trace")
    if code is None:
        return None  # the runner checks that it is there; the program still runs
    module = _ModuleType("kelvara_trace")
    exec(code, vars(module))
    module.PROGRAM_NAME = PROGRAM_NAME  # a workspace's entry is stepped under its own name
    return module.Tracer(channel, output, console, _exit)


def _program_arguments(arguments):
    """Takes "--arguments COUNT ARGUMENT..." off the front of `arguments`: the command-line arguments
    the learner's program is run with. Returns the rest and those."""
    if arguments[:1] != ["--arguments"]:
        return arguments, []
    count = int(arguments[1])
    return arguments[2 + count:], arguments[2:2 + count]


def main():
    channel = _Channel(int(sys.argv[1]))
    arguments, program_arguments = _program_arguments(sys.argv[2:])
    traced = arguments[:1] == ["--trace"]
    if traced:
        arguments = arguments[1:]
    shell_asked = arguments[:1] in (["--shell"], ["--shell-alone"])
    alone = arguments[:1] == ["--shell-alone"]
    if shell_asked:
        arguments = arguments[1:]
    arguments = _workspace_arguments(arguments)
    # Only what this run needs, and before the workspace is the first place to import from.
    tests = _load("kelvara_test_run") if arguments[:1] == ["--tests"] else None
    checking = _load("kelvara_check_run") if tests is None and len(arguments) > 1 else None
    shell = _load("kelvara_shell") if shell_asked and tests is None and checking is None else None
    # The checks (and the modules a check file imports) load before anything of the learner's can
    # stand in for them.
    checks = checking.read_checks(arguments[1]) if checking is not None else None
    if _workspace is not None:
        _workspace.start()
    if tests is not None:
        tests.run_tests(channel, _workspace)
    program_path = arguments[0]
    start_folder = _getcwd()
    source = ""
    if not alone:
        with open(program_path, encoding="utf-8", errors="replace") as program:
            source = program.read()

    output = _Output(1, "<stdout>")
    console = _Console(channel)
    sys.stdout = sys.__stdout__ = _text_stream(output, True)
    sys.stdin = sys.__stdin__ = stdin = _text_stream(console, False)
    # The learner's program sees itself as the script being run, with a module of its own.
    sys.argv = [PROGRAM_NAME] + program_arguments
    module = _fresh_module(program_path)
    if alone:
        # As in Python's own shell, which runs no file.
        sys.argv = [""]
        del module.__file__
    sys.modules["__main__"] = module
    namespace = vars(module)

    tracer = _tracer(program_path, channel, output, console, traced)
    exit_code = 0
    error_name = None
    channel.send("start")
    try:
        code = compile(source, PROGRAM_NAME, "exec")
        with _sections.learner():
            if alone:
                pass
            elif tracer is None:
                exec(code, namespace)
            else:
                tracer.run(code, namespace)
    except SystemExit as stop:
        exit_code = _errors.exit_status(stop)
        channel.send("exit", exit_code)
    except BaseException as error:  # KeyboardInterrupt and MemoryError are the learner's too
        # Report first: writing the traceback needs memory that a MemoryError may not leave.
        error_name = _errors.type_name(error)
        channel.send("error", *_errors.error_fields(error))
        _write_error_text(_errors.traceback_text(error, source))
        exit_code = 1

    if checks is not None:
        sys.stdin = _input_of("")  # a check never waits for someone to type
        extra = {
            "printed": output.kept.text(),
            "source_code": source,
            "error_name": error_name,
            "given_input": console.kept.text(),
            "run_again": checking.Rerun(source, program_path, _workspace),
        }
        if _workspace is not None:
            extra.update(_workspace.checks_names())
        checking.run_checks(channel, checks, namespace, extra, exit_code, start_folder)
    elif shell is not None:
        # The shell's own exit status ends the process; the program's was told on the channel.
        exit_code = shell.run_shell(channel, namespace, stdin, console, source)
    channel.send("done")
    raise SystemExit(exit_code)


if __name__ == "__main__":
    main()
