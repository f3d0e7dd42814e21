# The Python shell of Kelvara's console. Once the learner's program has ended (normally, with an error
# or with sys.exit(), as `python -i` goes on), or at once for a shell of its own, it reads statements
# from the console a line at a time, as Python's interactive shell does: a block goes on with "... "
# until an empty line, each statement runs in the program's namespace, and an expression's value is
# shown with repr (None is not, and `_` keeps the last one). Part of the practice harness:
# kelvara_checks.py loads it by its path (never by import, so no learner file can stand in for it)
# before the learner's program runs, and gives it `harness`, its own module, and the original builtins.
#
# On the channel (see kelvara_checks.py):
#
#   shell                               the program has ended; the shell starts (once)
#   prompt TEXT                         the shell waits for a line, showing TEXT: ">>> ", or "... " in a block
#   line                                a statement typed starts running: its own time and processor
#                                       budget start now
#   line-error TYPE LINE MESSAGE        it ended with this exception, whose traceback (the learner's frames
#                                       only) went to standard error; LINE is a line of the program (0: none)
#   line-stopped cpu                    it used up its processor time and was interrupted
#
# The shell ends at the end of its input, or with exit(), quit() or sys.exit(); then "done". A statement
# is interrupted (KeyboardInterrupt, as Ctrl+C does in a terminal) when the runner sends SIGINT, at its
# wall time limit or when the learner stops it, and by this module when its processor time runs out; the
# shell, and the names, live on. Only the learner's own code is ever interrupted: a signal that comes
# while the shell itself works is let go.

import codeop
import signal
import sys

# Before the learner's program, so that no learner's file of the same name is taken, and so that the
# processor budget is read before the program can change it.
try:
    import resource
except ImportError:
    resource = None

PROMPT = ">>> "
MORE = "... "

_errors = harness._errors
_sections = harness._sections
_signal = signal.signal
_SIGINT = signal.SIGINT
_SIGXCPU = getattr(signal, "SIGXCPU", None)


def _processor_limits():
    """(the budget of each statement in seconds, the whole run's ceiling) of processor time, as the
    runner set them: the soft limit is a statement's budget, the hard one holds for the whole shell."""
    if resource is None:
        return None
    try:
        soft, hard = resource.getrlimit(resource.RLIMIT_CPU)
    except (OSError, ValueError):
        return None
    if soft == resource.RLIM_INFINITY:
        return None
    return soft, hard


_LIMITS = _processor_limits()


class _Shell:
    def __init__(self, channel, namespace, stdin, console, source):
        self._channel = channel
        self._namespace = namespace
        self._stdin = stdin
        self._console = console
        # The program's own lines are shown in the tracebacks of the functions it defined.
        self._source = source
        self._compile = codeop.CommandCompiler()
        self._stopped_for_cpu = False

    # ---- Interruptions, for the learner's code only ------------------------------------------------

    def _interrupt(self, signum, frame):
        if _sections.in_learner:
            raise KeyboardInterrupt

    def _out_of_processor_time(self, signum, frame):
        # The kernel says so again every second while the statement goes on: one line on the channel.
        if _sections.in_learner:
            if not self._stopped_for_cpu:
                self._stopped_for_cpu = True
                self._channel.send("line-stopped", "cpu")
            raise KeyboardInterrupt

    def _give_processor_time(self):
        """A fresh processor budget for the statement about to run, counted from what the process has
        used so far; never past the ceiling of the whole shell."""
        self._stopped_for_cpu = False
        if _LIMITS is None:
            return
        budget, ceiling = _LIMITS
        try:
            usage = resource.getrusage(resource.RUSAGE_SELF)
            soft = int(usage.ru_utime + usage.ru_stime) + 1 + budget
            if ceiling != resource.RLIM_INFINITY:
                soft = min(soft, ceiling)
            resource.setrlimit(resource.RLIMIT_CPU, (soft, ceiling))
        except (OSError, ValueError):
            pass

    # ---- Reading ------------------------------------------------------------------------------------

    def _read_line(self):
        """The next line typed, without its line break; None at the end of the input."""
        stream = self._stdin
        if stream.closed:
            # The program closed its input (exit() does): read on from the console all the same.
            stream = self._stdin = harness._text_stream(self._console, False)
        try:
            text = stream.readline()
        except (OSError, ValueError):
            return None
        if not text:
            return None
        return text[:-1] if text.endswith("\n") else text

    # ---- Running ------------------------------------------------------------------------------------

    def _report(self, error):
        self._channel.send("line-error", *_errors.error_fields(error))
        harness._write_error_text(_errors.traceback_text(error, self._source))

    def _run(self, code):
        """Runs one statement; the exit status when it ends the shell, else None."""
        self._channel.send("line")
        self._give_processor_time()
        try:
            with _sections.learner():
                exec(code, self._namespace)
        except SystemExit as stop:
            return _errors.exit_status(stop)
        except BaseException as error:  # KeyboardInterrupt and MemoryError are the learner's too
            self._report(error)
        return None

    def run(self):
        _signal(_SIGINT, self._interrupt)
        if _SIGXCPU is not None and _LIMITS is not None:
            _signal(_SIGXCPU, self._out_of_processor_time)
        self._channel.send("shell")
        lines = []
        while True:
            self._channel.send("prompt", MORE if lines else PROMPT)
            text = self._read_line()
            if text is None:
                return 0
            lines.append(text)
            if len(lines) == 1 and not text.strip():
                lines = []  # an empty line at ">>> " does nothing
                continue
            try:
                code = self._compile("\n".join(lines), harness.SHELL_NAME, "single")
            except (SyntaxError, OverflowError, ValueError) as error:
                lines = []
                self._report(error)
                continue
            if code is None:
                continue  # a block, or a bracket still open: the next line goes on with it
            lines = []
            status = self._run(code)
            if status is not None:
                return status


def run_shell(channel, namespace, stdin, console, source):
    """Runs the shell in `namespace` until it ends; returns the exit status of the process."""
    return _Shell(channel, namespace, stdin, console, source).run()
