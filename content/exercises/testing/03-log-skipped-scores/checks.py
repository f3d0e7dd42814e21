# Complete the code, with logging: read_scores(lines) returns the whole numbers among `lines` (its loop is
# given), prints nothing, logs a warning that names each text it skips, and then one info note that says
# how many scores it read. The checks listen to every note logged while they call read_scores().

import logging

from kelvara_checklib import check, fail, has_number, indented, show, show_call


class _Notes(logging.Handler):
    """Keeps the notes logged while a check calls the learner's function."""

    def __init__(self):
        super().__init__(logging.DEBUG)
        self.notes = []

    def emit(self, record):
        try:
            message = record.getMessage()
        except Exception:  # a message whose %s do not fit its values: the note as written
            message = str(record.msg)
        self.notes.append((record.levelno, message))


def _read(program, lines):
    """Calls read_scores(lines): (what it returned, what it printed, [(level, message)] it logged)."""
    root = logging.getLogger()
    notes = _Notes()
    level = root.level
    root.addHandler(notes)
    root.setLevel(logging.DEBUG)
    try:
        result, printed = program.capture("read_scores", list(lines))
    finally:
        root.removeHandler(notes)
        root.setLevel(level)
    return result, printed, notes.notes


CASES = (["12", "lots", "7", "3.5"], ["4", "5", "6"], ["none", "x1"], [])


def _shown(notes):
    if not notes:
        return "    (no note at all)"
    return indented("\n".join("%s: %s" % (logging.getLevelName(level), message) for level, message in notes))


@check("Returns the whole numbers, and prints nothing")
def returns(program):
    for lines in CASES:
        result, printed, notes = _read(program, lines)
        expected = [int(line) for line in lines if line.isdigit()]
        call = show_call("read_scores", (lines,))
        if result != expected:
            fail(f"{call} returned {show(result)}; expected {show(expected)}.",
                 "Keep return scores at the end, after your code." if result is None else None)
        if printed.strip():
            fail(f"{call} printed:\n{indented(printed)}\nexpected it to print nothing and log its notes instead.",
                 "Use logging.warning(...) and logging.info(...) in place of print(...).")


@check("Logs a warning that names each text it skips")
def warns(program):
    for lines in CASES:
        result, printed, notes = _read(program, lines)
        skipped = [line for line in lines if not line.isdigit()]
        warnings = [message for level, message in notes if level == logging.WARNING]
        call = show_call("read_scores", (lines,))
        if len(warnings) == len(skipped) and all(text in message for text, message in zip(skipped, warnings)):
            continue
        mistake = None
        if printed.strip() and not notes:
            mistake = "It prints instead of logging: use logging.warning(...)."
        elif not warnings and any(text in message for level, message in notes for text in skipped):
            mistake = "The note about a skipped text is not a warning: log it with logging.warning(...)."
        elif len(warnings) == len(skipped):
            mistake = ("A warning does not name the text it skips: put it in the message, as in "
                       "logging.warning(\"skipped %s\", line).")
        fail(f"{call} skipped {show(skipped)} and logged:\n{_shown(notes)}\nexpected one warning for each text it "
             "skips, naming it.", mistake)


@check("Logs once, as info, how many scores it read")
def counts(program):
    for lines in CASES:
        result, printed, notes = _read(program, lines)
        read = len([line for line in lines if line.isdigit()])
        infos = [message for level, message in notes if level == logging.INFO]
        call = show_call("read_scores", (lines,))
        if len(infos) == 1 and has_number(infos[0], read):
            continue
        mistake = None
        if len(infos) > 1:
            mistake = "It logs an info note each time round the loop: log it once, after the loop."
        elif not infos and any(has_number(message, read) for level, message in notes):
            mistake = "The note of how many scores it read is not an info note: log it with logging.info(...)."
        elif infos and has_number(infos[0], len(lines)):
            mistake = "It counts every text: count only the scores it read, len(scores)."
        fail(f"{call} read {read} score{'s' if read != 1 else ''} and logged:\n{_shown(notes)}\nexpected one info "
             f"note that says {read}.", mistake)
