# Stretch: load_scores(filename) reads a file of lines "name: points" into a dictionary of names and
# whole numbers; blank lines and the spaces around a name or its points do not matter; a file that does
# not exist gives {}; any other line raises ScoreFileError, an error the program defines itself, whose
# message says the line's number, counting every line of the file from 1.
#
# Each check writes its file into the folder where the check calls load_scores().

from kelvara_checklib import LearnerCrash, check, fail, indented, numbers, show

FILE = "scores.txt"


def _error_class(program):
    made = program.function("ScoreFileError", "Your program does not define ScoreFileError: the task asks "
                            "for an error of the program's own with that name, class ScoreFileError(Exception):.")
    if not (isinstance(made, type) and issubclass(made, Exception)):
        fail("ScoreFileError is not a kind of error: make it with class ScoreFileError(Exception): and pass "
             "below it.")
    return made


def _load(program, text, caught=()):
    """Writes `text` as the scores file and calls load_scores() on it: (what it returned, the error it
    raised if that is one of `caught`, else None). Another error is the learner's own."""
    program.write_file(FILE, text)
    try:
        return program.call("load_scores", FILE), None
    except LearnerCrash as crash:
        if caught and isinstance(crash.error, caught):
            return None, crash.error
        raise


def _file(text):
    return "With the file %s holding\n%s\n" % (FILE, indented(text))


def _reads(program, text, expected):
    made = _error_class(program)
    result, error = _load(program, text, (made,))
    if error is not None:
        fail(f"{_file(text)}load_scores({FILE!r}) raised ScoreFileError: {error}; expected {show(expected)}.",
             "Skip the lines that hold nothing but spaces before you split a line."
             if any(not line.strip() for line in text.split("\n")[:-1]) else None)
    if result == expected and all(type(value) is int for value in result.values()):
        return
    mistake = None
    if isinstance(result, dict) and any(isinstance(value, str) for value in result.values()):
        mistake = "The points are kept as text: turn them into whole numbers with int()."
    elif isinstance(result, dict) and any(isinstance(key, str) and key != key.strip() for key in result):
        mistake = "A name keeps the spaces around it: strip() them."
    elif isinstance(result, dict) and len(result) == 1 and len(expected) > 1:
        mistake = "Only one name is kept: make the dictionary once, before the loop, and add to it in the loop."
    elif result is None:
        mistake = "load_scores() returns nothing: return the dictionary at its end."
    fail(f"{_file(text)}load_scores({FILE!r}) returned {show(result)}; expected {show(expected)}.", mistake)


@check("Reads each name and its points as a whole number")
def reads(program):
    _reads(program, "Ada: 36\nSam: 12\n", {"Ada": 36, "Sam": 12})
    _reads(program, "Zoe: 0\nMax: 105\nIvy: 7\n", {"Zoe": 0, "Max": 105, "Ivy": 7})


@check("Skips blank lines and the spaces around names and points")
def tidy(program):
    _reads(program, "  Ada :  36 \n\n\nLin:9\n   \n", {"Ada": 36, "Lin": 9})
    _reads(program, "\nSam: 12", {"Sam": 12})


@check("Gives an empty dictionary for a file that does not exist")
def missing(program):
    try:
        result = program.call("load_scores", "no-such-scores.txt")
    except LearnerCrash as crash:
        if isinstance(crash.error, FileNotFoundError):
            fail("load_scores('no-such-scores.txt') stopped with FileNotFoundError; expected {} for a file "
                 "that does not exist.",
                 "Open the file in a try block and return {} in except FileNotFoundError:.")
        raise
    if result != {}:
        fail(f"load_scores('no-such-scores.txt') returned {show(result)}; expected {{}}.")


BAD = (("Ada: 36\nSam twelve\n", 2), ("Ada: lots\n", 1), ("Ada: 36\nSam: 12\nLin: 3.5\n", 3),
       ("Ada: 36\n\nBob\n", 3))


def _refuses(program, text, line):
    made = _error_class(program)
    result, error = _load(program, text, (Exception,))
    if error is None:
        fail(f"{_file(text)}load_scores({FILE!r}) returned {show(result)}; expected a ScoreFileError for line "
             f"{line}.",
             "It skips the bad line without a word: raise ScoreFileError for it, so that a broken file is "
             "noticed.")
    if not isinstance(error, made):
        mistake = "Raise the program's own error for a bad line: raise ScoreFileError(\"...\")."
        if isinstance(error, ValueError) and "int()" in str(error):
            mistake = ("int() raised its own ValueError: catch it with try and except ValueError:, and raise "
                       "ScoreFileError in the except block.")
        elif isinstance(error, IndexError) or isinstance(error, ValueError) and "unpack" in str(error):
            mistake = ("A line without a colon has no second part: check that a line splits into a name and "
                       "points before you use them, and raise ScoreFileError when it does not.")
        fail(f"{_file(text)}load_scores({FILE!r}) raised {type(error).__name__}: {error}; expected a "
             "ScoreFileError.", mistake)
    return error


@check("Raises ScoreFileError for a line that is not a name, a colon and a whole number")
def refuses(program):
    for text, line in BAD:
        _refuses(program, text, line)


@check("The error's message says the number of the bad line, counting every line from 1")
def line_number(program):
    for text, line in BAD:
        error = _refuses(program, text, line)
        said = numbers(str(error))
        if line not in said:
            mistake = None
            blank = sum(1 for row in text.split("\n")[:line - 1] if not row.strip())
            if blank and line - blank in said:
                mistake = "Count the blank lines too: they are lines of the file."
            elif line - 1 in said:
                mistake = "The lines are counted from 0: the first line of the file is line 1."
            fail(f"{_file(text)}load_scores({FILE!r}) raised ScoreFileError: {error}; expected its message to "
                 f"say line {line}.", mistake)
