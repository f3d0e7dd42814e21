# Group words by their length: one line per length, the shortest first, with the length and its words
# in the order typed; the groups are made with a defaultdict(list), as the exercise asks.
#
# A line of a group is one that holds a number: the first number is the length, the words after it are
# the group (separated by spaces or commas, or shown as a list: a reader sees the same words).

import re

from kelvara_checklib import check, fail, indented, words

CASES = (
    "cat horse dog mouse ox",
    "to be or not to be",
    "dog cat ant elephant bee",
    "sun",
    "",
)


def _groups(sentence):
    found = {}
    for word in sentence.split():
        found.setdefault(len(word), []).append(word)
    return [(length, found[length]) for length in sorted(found)]


def _shown(groups):
    return indented("\n".join("%d: %s" % (length, " ".join(group)) for length, group in groups)) \
        if groups else "    (nothing)"


def _lines(printed):
    """[(length, [words])] for each line of the output that holds a number."""
    found = []
    for row in printed.splitlines():
        match = re.search(r"\d+", row)
        if match:
            found.append((int(match.group()), words(row[match.end():])))
    return found


@check("Prints one line per length, the shortest first, with its words in the order typed")
def grouped(program):
    for sentence in CASES:
        run = program.run(sentence)
        got = _lines(run.printed)
        wanted = _groups(sentence)
        if got == [(length, [word.lower() for word in group]) for length, group in wanted]:
            continue
        mistake = None
        lengths = [length for length, _ in got]
        if "{" in run.printed or "defaultdict(" in run.printed:
            mistake = "Print one line for each length rather than the dictionary itself."
        elif sorted(lengths) == [length for length, _ in wanted] and lengths != sorted(lengths):
            mistake = "Go through sorted(groups) to print the lengths from the shortest."
        elif [length for length, _ in wanted] == lengths and any(
                len(mine) < len(group) for (_, mine), (_, group) in zip(got, wanted)):
            mistake = ("A word is missing from its group: append() each word to its length's list, rather "
                       "than putting a new list there.")
        elif [length for length, _ in wanted] == lengths and all(
                sorted(mine) == sorted(group) for (_, mine), (_, group) in zip(got, wanted)):
            mistake = "Keep each group's words in the order they were typed: append() them as they come."
        typed = "an empty line" if not sentence else sentence
        fail(f"When the check typed {typed}, your program showed:\n{run.shown}\nExpected:\n{_shown(wanted)}",
             mistake)


@check("Groups the words with a defaultdict(list)")
def uses_defaultdict(program):
    if not program.calls("defaultdict"):
        fail("Your program makes no defaultdict: the exercise asks you to group the words in a "
             "defaultdict(list).",
             "groups = defaultdict(list) gives a dictionary in which each new key starts with an empty list.")
