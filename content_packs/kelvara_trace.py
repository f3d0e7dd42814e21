# Records a learner's program step by step for Kelvara's "Step through": loaded by kelvara_checks.py
# when the run folder holds the file ".kelvara-trace", it runs the program under sys.settrace and
# writes each step of the learner's own code (never the harness's or the standard library's) as a
# line on the harness's channel, beside its other lines. Fields are escaped as the channel's are.
#
#   t KIND LINE OUT IN DETAIL1 DETAIL2 [NAME VALUE]...
#       KIND   l  about to run LINE          c  a call of DETAIL1 (its arguments are the changes)
#              r  the frame returns DETAIL1  x  LINE raises DETAIL1 (its message: DETAIL2)
#              u  the frame ends by DETAIL1  e  the program's last line has run
#       OUT    bytes printed on standard output so far; IN bytes read from standard input so far
#       NAME   "L" + name: a variable of the innermost frame, "G" + name: one of the module; in lower
#              case with an empty VALUE: the variable is gone. Only values that changed are sent.
#   ti TEXT     the program read TEXT from standard input (before the step that follows)
#   tend TEXT   the recording stopped early; TEXT says why
#
# Values are short reprs: about REPR_LIMIT characters, containers shallowly with their length,
# instances of classes without a __repr__ by their attributes.

import builtins
import os
import sys

# The program may replace any builtin; the recorder keeps the originals.
for _name, _value in list(vars(builtins).items()):
    if not _name.startswith("__"):
        globals()[_name] = _value

PROGRAM_NAME = "main.py"
MAX_STEPS = 10000
REPR_LIMIT = 80
# The channel keeps 1 MiB; the harness's own lines after the program need some of it.
BYTE_BUDGET = 900 << 10
_CO_OPTIMIZED = 0x1
_FunctionType = type(lambda: None)
_BuiltinType = type(len)
_ModuleType = type(sys)
_MethodType = type(object().__str__)
_write = os.write
_settrace = sys.settrace
_gettrace = sys.gettrace
_object_repr = object.__repr__
_len = len
_isinstance = isinstance
_type = type
_repr = repr
_str = str
_id = id


def _escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def _cut(text, limit):
    return text if _len(text) <= limit else text[: limit - 1] + "\u2026"


def _count(n, word):
    return "%d %s%s" % (n, word, "" if n == 1 else "s")


def short_repr(value, limit=REPR_LIMIT, depth=0):
    """A repr of at most about `limit` characters that never walks a whole large value."""
    try:
        kind = _type(value)
        if kind is bool or value is None or kind is float or kind is complex:
            return _cut(_repr(value), limit)
        if kind is int:
            if value.bit_length() > 200:
                # Turning a huge number into digits is slow (and refused past 4300 digits).
                return "<a number of about %d digits>" % (value.bit_length() * 30103 // 100000 + 1)
            return _cut(_repr(value), limit)
        if kind is str:
            return _cut(_repr(value[: limit + 2]), limit)
        if kind in (bytes, bytearray):
            return _cut(_repr(value[: limit + 2]), limit)
        if kind in (list, tuple, set, frozenset, dict) or _isinstance(value, (list, tuple, set, frozenset, dict)):
            return _container(value, limit, depth)
        if kind is range:
            return _repr(value)
        if _isinstance(value, (_FunctionType, _BuiltinType, _MethodType)):
            return "<function %s>" % _cut(_str(getattr(value, "__name__", "?")), 40)
        if _isinstance(value, _ModuleType):
            return "<module %s>" % _cut(_str(getattr(value, "__name__", "?")), 40)
        if _isinstance(value, type):
            return "<class %s>" % _cut(_str(getattr(value, "__name__", "?")), 40)
        if kind.__repr__ is _object_repr:
            return _instance(value, limit, depth)
        text = _repr(value)
        if not _isinstance(text, str):
            raise TypeError
        return _cut(text, limit)
    except BaseException:
        try:
            return "<%s object>" % _cut(_type(value).__name__, 40)
        except BaseException:
            return "<object>"


def _container(value, limit, depth):
    if _isinstance(value, dict):
        opening, closing = "{", "}"
        items = value.items()
    elif _isinstance(value, list):
        opening, closing = "[", "]"
        items = value
    elif _isinstance(value, tuple):
        opening, closing = "(", ")"
        items = value
    else:
        opening, closing = "{", "}"
        items = value
        if _len(value) == 0:
            return "set()" if _isinstance(value, set) else "frozenset()"
    size = _len(value)
    if depth >= 2:
        return opening + ("\u2026" if size else "") + closing
    parts = []
    used = 2
    for item in items:
        if _isinstance(value, dict):
            key, val = item
            text = short_repr(key, 30, depth + 1) + ": " + short_repr(val, 40, depth + 1)
        else:
            text = short_repr(item, 40, depth + 1)
        # Whole items only, with room left for the length.
        if used + _len(text) > limit - (0 if _len(parts) + 1 == size else 16):
            break
        parts.append(text)
        used += _len(text) + 2
    text = ", ".join(parts)
    if _isinstance(value, tuple) and size == 1:
        text += ","
    if _len(parts) < size:
        text = text + ", \u2026" if parts else "\u2026"
        return "%s%s%s (%s)" % (opening, text, closing, _count(size, "item"))
    return opening + text + closing


def _instance(value, limit, depth):
    name = _type(value).__name__
    fields = getattr(value, "__dict__", None)
    if not _isinstance(fields, dict):
        return "<%s object>" % _cut(name, 40)
    if depth >= 2:
        return name + "(\u2026)"
    parts = []
    used = _len(name) + 2
    for key, val in fields.items():
        if used >= limit:
            parts.append("\u2026")
            break
        text = "%s=%s" % (key, short_repr(val, 30, depth + 1))
        parts.append(text)
        used += _len(text) + 2
    return _cut("%s(%s)" % (name, ", ".join(parts)), limit + 20)


def _shown_global(name, value):
    if name.startswith("__") and name.endswith("__"):
        return False
    return not _isinstance(value, (_ModuleType, _FunctionType, _BuiltinType, type))


class Tracer:
    def __init__(self, channel, output, console, exit_now):
        self._channel = channel
        self._output = output.kept
        self._console = console.kept
        self._exit = exit_now
        self._console_seen = 0
        self._steps = 0
        self._bytes = 0
        self._stopped = False
        self._module_frame = None
        self._globals = {}
        # The values last sent for each traced frame, by the frame's identity.
        self._locals = {}
        self._raised = None
        self._pending = {}
        self._last_line = 0

    # ---- sending ----------------------------------------------------------------------------------

    def _send(self, fields):
        line = "\t".join(_escape(_str(field)) for field in fields) + "\n"
        data = line.encode("utf-8", "replace")
        self._bytes += _len(data)
        fd = self._channel._fd
        try:
            while data and fd >= 0:
                data = data[_write(fd, data) :]
        except OSError:
            self._channel._fd = -1

    def _read_input(self):
        seen = self._console._size
        if seen != self._console_seen:
            data = b"".join(self._console._parts)[self._console_seen :]
            self._console_seen = seen
            self._send(("ti", data.decode("utf-8", "replace")))

    def _stop(self, sentence, end_program):
        self._stopped = True
        _settrace(None)
        self._send(("tend", sentence))
        if end_program:
            # The rest of the program is not recorded: a loop that never ends stops here too.
            self._channel.send("done")
            self._exit(0)

    def _step(self, kind, frame, detail1, detail2, changes):
        if self._stopped:
            return
        if self._steps >= MAX_STEPS:
            self._stop("stepped through the first 10,000 steps", True)
            return
        if self._bytes > BYTE_BUDGET:
            self._stop(
                "stepped through the first %s steps: the values grew too large to record more"
                % format(self._steps, ","),
                True,
            )
            return
        self._read_input()
        self._steps += 1
        fields = ["t", kind, frame.f_lineno or 0, self._output._size, self._console_seen, detail1, detail2]
        fields.extend(changes)
        self._send(fields)

    # ---- values -----------------------------------------------------------------------------------

    def _changes(self, frame, into):
        if frame is not self._module_frame:
            known = self._locals.setdefault(_id(frame), {})
            current = frame.f_locals
            for name, value in current.items():
                text = short_repr(value)
                if known.get(name) != text:
                    known[name] = text
                    into.append("L" + name)
                    into.append(text)
            for name in [name for name in known if name not in current]:
                del known[name]
                into.append("l" + name)
                into.append("")
        self._global_changes(into)
        return into

    def _global_changes(self, into):
        if self._module_frame is None:
            return
        known = self._globals
        current = self._module_frame.f_globals
        seen = set()
        for name, value in list(current.items()):
            if not _shown_global(name, value):
                continue
            seen.add(name)
            text = short_repr(value)
            if known.get(name) != text:
                known[name] = text
                into.append("G" + name)
                into.append(text)
        for name in [name for name in known if name not in seen]:
            del known[name]
            into.append("g" + name)
            into.append("")

    # ---- the trace functions ----------------------------------------------------------------------

    def _global_trace(self, frame, event, arg):
        if self._stopped or event != "call":
            return None
        code = frame.f_code
        if code.co_filename != PROGRAM_NAME:
            return None
        if self._module_frame is None:
            if code.co_name != "<module>":
                return None
            self._module_frame = frame
            return self._local_trace
        # Class bodies, comprehensions and lambdas run as frames of their own; a beginner thinks of
        # them as part of the line that holds them.
        if not code.co_flags & _CO_OPTIMIZED or code.co_name.startswith("<"):
            return None
        changes = []
        self._locals[_id(frame)] = {}
        known = self._locals[_id(frame)]
        count = code.co_argcount + code.co_kwonlyargcount
        flags = code.co_flags
        count += 1 if flags & 0x04 else 0
        count += 1 if flags & 0x08 else 0
        local_values = frame.f_locals
        for name in code.co_varnames[:count]:
            if name in local_values:
                text = short_repr(local_values[name])
                known[name] = text
                changes.append("L" + name)
                changes.append(text)
        self._global_changes(changes)
        # The sentence shows the values of *args as the call wrote them.
        spread = code.co_varnames[count - 1 - (1 if flags & 0x08 else 0)] if flags & 0x04 else ""
        self._step("c", frame, getattr(code, "co_qualname", code.co_name), spread, changes)
        return self._local_trace

    def _local_trace(self, frame, event, arg):
        if self._stopped:
            return None
        if event == "line":
            self._pending.pop(_id(frame), None)
            self._step("l", frame, "", "", self._changes(frame, []))
        elif event == "return":
            error = self._pending.pop(_id(frame), None)
            changes = self._changes(frame, [])
            if frame is self._module_frame:
                if error is None:
                    self._step("e", frame, "", "", changes)
                else:
                    self._step("u", frame, error, "", changes)
            elif error is not None:
                self._step("u", frame, error, "", changes)
            else:
                self._step("r", frame, short_repr(arg), "", changes)
            self._locals.pop(_id(frame), None)
        elif event == "exception":
            error = arg[1] if _isinstance(arg, tuple) and _len(arg) > 1 else None
            name = _type(error).__name__ if error is not None else "Exception"
            self._pending[_id(frame)] = name
            if error is not None and error is self._raised:
                return self._local_trace  # passing through a caller: said already
            self._raised = error
            try:
                message = _cut(_str(error), 200)
            except BaseException:
                message = ""
            self._step("x", frame, name, message, self._changes(frame, []))
        return self._local_trace

    def _guard(self, function):
        # The program's own tracer takes over: what follows is not recorded.
        if not self._stopped:
            self._stop("stopped recording where your program set its own tracer with sys.settrace", False)
        _settrace(function)

    def run(self, code, namespace):
        sys.settrace = self._guard
        try:
            _settrace(self._global_trace)
            try:
                exec(code, namespace)
            finally:
                _settrace(None)
        finally:
            sys.settrace = _settrace
