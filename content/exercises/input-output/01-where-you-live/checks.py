# Where do you live?: two questions, the name first, then one line that holds both answers (the name
# before the town) and at least one word of its own, whatever its wording.

from kelvara_checklib import check, fail, words

CASES = (("Ada", "Paris"), ("Mary Ann", "New York"), ("Sam", "Lagos"))


def _at(have, wanted):
    """Where the words `wanted` start among `have`, or -1."""
    for i in range(len(have) - len(wanted) + 1):
        if have[i : i + len(wanted)] == wanted:
            return i
    return -1


@check("Asks for the name, then the town, and prints a sentence with both")
def sentence(program):
    for name, town in CASES:
        run = program.run(name, town, crash_ok=True)
        if run.error_name == "EOFError":
            fail(f"When the check typed {run.typed}, your program asked more than two questions:\n{run.shown}",
                 "Ask exactly two questions, with two input() calls.")
        if run.error is not None:
            fail(f"When the check typed {run.typed}, your program stopped with an error: {run.crash_sentence()}.")
        rows = run.printed.splitlines()
        # A question runs into the next printed line: read what follows it.
        rows = [_unprompted(row) for row in rows]
        good = [row for row in rows if _at(words(row), words(name)) >= 0 and _at(words(row), words(town)) >= 0]
        mistake = None
        if run.reads < 2:
            mistake = "It looks like your program asks only once: use input() for each question."
        elif good and _at(words(good[0]), words(town)) < _at(words(good[0]), words(name)):
            mistake = "Ask for the name first, then for the town, and put the name first in the sentence."
        elif good and len(words(good[0])) <= len(words(name)) + len(words(town)):
            mistake = "Make a sentence: put some words of your own between the answers, such as lives in."
        elif good:
            continue
        elif any(says_glued(row, name, town) for row in rows):
            mistake = "The answers are glued to the words around them: put spaces inside the quotes, \" lives in \"."
        elif any(_at(words(row), words(name)) >= 0 for row in rows) and any(
                _at(words(row), words(town)) >= 0 for row in rows):
            mistake = "The name and the town are on different lines: print them in one sentence."
        elif any(word in ("name", "town", "place", "city") for row in rows for word in words(row)):
            mistake = "It looks like it prints a variable's name as text: leave the variables outside the quotes."
        else:
            mistake = "Print the answers the user typed, kept in variables, not words of your own."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected one line that holds {name} and then {town}.", mistake)


def _unprompted(row):
    """The row without the exercise's questions at its start."""
    changed = True
    while changed:
        changed = False
        for question in ("what is your name?", "where do you live?"):
            if row.strip().lower().startswith(question):
                row = row.strip()[len(question):]
                changed = True
    return row


def says_glued(row, name, town):
    squeezed = row.replace(" ", "").lower()
    return name.replace(" ", "").lower() in squeezed and town.replace(" ", "").lower() in squeezed
