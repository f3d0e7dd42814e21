# The three most common words: counts must be a Counter of the text's words in lower case, so that the
# starter's loop prints the three most common words with their counts, the most common first. No case
# has a tie that most_common() would have to break at the third place.

from collections import Counter

from kelvara_checklib import check, fail, indented

CASES = (
    ("the cat and The dog and the bird", [("the", 3), ("and", 2), ("cat", 1)]),
    ("Go  go STOP go   wait stop go", [("go", 4), ("stop", 2), ("wait", 1)]),
    ("red red blue green green green Blue", [("green", 3), ("red", 2), ("blue", 2)]),
    ("one fish two fish red fish blue fish one two one", [("fish", 4), ("one", 3), ("two", 2)]),
    ("echo ECHO Echo", [("echo", 3)]),
)


def _shown(pairs):
    return indented("\n".join("%s %d" % pair for pair in pairs))


# What a program that makes a typical mistake prints, and the mistake.
WRONG_COUNTS = (
    (lambda text: Counter(text.split()),
     "Make the text lower case before you split it, so that The and the count as one word."),
    (lambda text: Counter(text.lower()),
     "It counts letters: split() the text into words before you count."),
    (lambda text: Counter(text.lower().split(" ")),
     "split(\" \") makes an empty word between two spaces; split() with nothing between its brackets splits "
     "at any run of spaces."),
    (lambda text: Counter(set(text.lower().split())),
     "Every count is 1: count the words themselves, not a set of them."),
    (lambda text: Counter(text.upper().split()),
     "Count the words in lower case: lower() makes the text lower case."),
)


def _rows(printed):
    """The (word, count) lines of the output, after the starter's prompt."""
    found = []
    if printed.startswith("Text: "):
        printed = printed[len("Text: "):]
    for row in printed.splitlines():
        parts = row.split()
        found.append(tuple(parts[-2:]) if len(parts) > 2 else tuple(parts))
    while found and not found[0]:
        found.pop(0)
    return found


def _as_rows(pairs):
    return [tuple(("%s %d" % pair).split()) for pair in pairs]


@check("Prints the three most common words in lower case, each with its count")
def top_three(program):
    for text, wanted in CASES:
        run = program.run(text)
        got = _rows(run.printed)
        if got == _as_rows(wanted):
            continue
        mistake = next((why for counted, why in WRONG_COUNTS if got == _as_rows(counted(text).most_common(3))),
                       None)
        fail(f"When the check typed {text}, your program showed:\n{run.shown}\nExpected:\n{_shown(wanted)}",
             mistake)
