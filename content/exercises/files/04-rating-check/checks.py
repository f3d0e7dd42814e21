# Fix the bug, in input validation: ask_rating() keeps asking until the user types a whole number from 1
# to 5 and returns it as a number. The given version joins its two comparisons with or, which every
# number passes, so it takes 7 or 0 at once. Each check calls ask_rating() and types answers at it.

from kelvara_checklib import LearnerCrash, check, fail, show, typed

INPUT = "7\n3\n"


def _asks(program, answers, expected):
    """Calls ask_rating() typing `answers`; it must return `expected` after reading every answer."""
    try:
        result, printed = program.capture("ask_rating", answers=list(answers))
    except LearnerCrash as crash:
        if isinstance(crash.error, EOFError):
            fail(f"When the check typed {typed(answers)}, ask_rating() asked for more answers; expected it to "
                 f"return {expected} after {show(answers[-1])}.",
                 f"{answers[-1]} is a good rating: return it as soon as it is typed.")
        raise
    if result == expected and isinstance(result, int) and not isinstance(result, bool):
        return
    mistake = None
    if isinstance(result, str) and result.strip() == str(expected):
        mistake = "It returns the text that was typed: return the number, int(text)."
    elif isinstance(result, int) and not isinstance(result, bool) and str(result) in answers[:-1]:
        if result > 5 or result < 1:
            mistake = (f"It takes {result}, which is not from 1 to 5: a rating must be at least 1 and at most 5, "
                       "both at once, so join the two comparisons with and, not or.")
        else:
            mistake = f"{result} was typed before, as {show(str(result))}, and it is not a good answer."
    elif result is None:
        mistake = "It returns nothing: keep return rating for a good answer."
    fail(f"When the check typed {typed(answers)}, ask_rating() returned {show(result)}; expected {expected}.",
         mistake)


@check("Asks again after a number that is not from 1 to 5")
def out_of_range(program):
    for answers, expected in ((["7", "3"], 3), (["0", "5"], 5), (["6", "-2", "1"], 1), (["100", "4"], 4)):
        _asks(program, answers, expected)


@check("Takes 1, 5 and every whole number between them at once")
def in_range(program):
    for answer in ("1", "2", "3", "4", "5"):
        _asks(program, [answer], int(answer))


@check("Asks again after an answer that is not a whole number")
def not_a_number(program):
    for answers, expected in ((["five", "2"], 2), (["2.5", "3"], 3), (["", "4"], 4), (["three", "9", "5"], 5)):
        _asks(program, answers, expected)
