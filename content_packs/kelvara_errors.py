# How the learner sees an error of their own: its type and message (with the "Did you mean" of newer
# Pythons), the line of their code, and a traceback of their frames only. Part of the practice harness:
# kelvara_checks.py loads it by its path (never by import, so no learner file can stand in for it) and
# gives it `harness`, its own module, before running it, as well as the original builtins.

import sys

def type_name(error):
    try:
        name = type(error).__name__
        return name if isinstance(name, str) else "Exception"
    except BaseException:
        return "Exception"


def text_of(error):
    # As Python's own traceback shows an exception whose __str__ fails.
    try:
        text = str(error)
        return text if isinstance(text, str) else "<exception str() failed>"
    except BaseException:
        return "<exception str() failed>"


def learner_line(error):
    """The line of the learner's code where `error` arose: the innermost frame in the program."""
    try:
        if isinstance(error, SyntaxError) and error.filename == harness.PROGRAM_NAME:
            return error.lineno if isinstance(error.lineno, int) and error.lineno > 0 else 0
        line = 0
        tb = error.__traceback__
        while tb is not None:
            if tb.tb_frame.f_code.co_filename == harness.PROGRAM_NAME:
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
            text = text_of(error)
            prefix = "cannot import name '"
            module = sys.modules.get(error.name) if isinstance(error.name, str) else None
            if not text.startswith(prefix) or module is None:
                return ""
            wrong = text[len(prefix) : text.find("'", len(prefix))]
            candidates = dir(module)
        else:
            return ""
        match = _closest(wrong, candidates)
        return ". Did you mean: '%s'?" % match if match else ""
    except BaseException:
        return ""


def message(error):
    """The exception's message as the learner should read it, with the suggestion of newer Pythons."""
    text = text_of(error)
    suggestion = _suggestion(error)
    if suggestion and "Did you mean" not in text:
        text += suggestion
    return text


def traceback_text(error, source):
    """The traceback as Python prints it, with only the learner's own frames."""
    # The modules it imports (some only while it formats) come from Python's own folders, never from a
    # learner's file of the same name in the workspace.
    learner_path = sys.path
    sys.path = list(harness._PYTHON_PATH)
    try:
        return _traceback_text(error, source)
    finally:
        sys.path = learner_path


def _traceback_text(error, source):
    try:
        import linecache
        import traceback

        # The program's lines come from its text, never from a file of that name in the working folder.
        name = harness.PROGRAM_NAME
        linecache.cache[name] = (len(source), None, source.splitlines(True), name)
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
            report._str = harness._cut(text, harness.TRACEBACK_LIMIT)
        return "".join(report.format())
    except BaseException:
        return "%s: %s\n" % (type_name(error), harness._cut(message(error), harness.TRACEBACK_LIMIT))


def _learner_frame(frame):
    """Whether a traceback frame is the learner's: their program, what they typed in the shell, or a
    module of their workspace (shown by its name in the workspace)."""
    if frame.filename in (harness.PROGRAM_NAME, harness.SHELL_NAME):
        return True
    if harness._workspace is None:
        return False
    name = harness._workspace.relative(frame.filename)
    if name is None:
        return False
    frame.filename = name
    return True


def error_fields(error):
    return (
        harness._cut(type_name(error), 200),
        learner_line(error),
        harness._cut(message(error), harness.MESSAGE_LIMIT),
    )


def exit_status(stop):
    """The exit status of sys.exit(code), writing a message code to standard error as Python does."""
    code = stop.code
    if code is None:
        return 0
    if isinstance(code, int):
        try:
            code = int(code)
        except BaseException:
            return 1
        # As python3 exits: a status that fits a C long is taken modulo 256, anything larger is 255.
        return code & 0xFF if -(2**63) <= code < 2**63 else 255
    harness._write_error_text(text_of(code) + "\n")
    return 1

