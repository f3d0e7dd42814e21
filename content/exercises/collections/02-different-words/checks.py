# Different words: the program reads a sentence and prints how many different words it has, compared
# in lower case, then those words in lower case and alphabetical order, one a line; it uses a set.
#
# The words' lines are the lines of a single word; the count is a number anywhere else in the output
# (the prompt runs into the first printed line, as a console shows it).

import re

from kelvara_checklib import check, fail, has_number, indented, lines

# (the sentence typed, its different words in order)
CASES = (
    ("the cat saw The dog", ["cat", "dog", "saw", "the"]),
    ("Red blue RED green blue red", ["blue", "green", "red"]),
    ("zebra  apple   mango apple", ["apple", "mango", "zebra"]),
    ("hello", ["hello"]),
    ("", []),
)


def _typed(sentence):
    return "an empty answer" if not sentence else sentence


def _parts(run):
    """The one-word lines of the output, and the rest of it."""
    rows = lines(run.printed)
    one_word = [row for row in rows if re.fullmatch(r"[A-Za-z]+", row)]
    rest = "\n".join(row for row in rows if not re.fullmatch(r"[A-Za-z]+", row))
    return one_word, rest


# What a program that makes a typical mistake counts, and the mistake.
COUNTED_WRONG = (
    (lambda sentence: len(sentence.split()),
     "It looks like it counts every word, repeats too: put the words in a set, which keeps each once."),
    (lambda sentence: len(set(sentence.split())),
     "The and the count as one word: make the sentence lower case before you put its words in the set."),
    (lambda sentence: len(set(sentence.lower().split(" "))),
     "split(\" \") makes an empty word between two spaces; split() with nothing between its brackets splits "
     "at any run of spaces."),
    (lambda sentence: len(set(sentence.lower())),
     "It looks like it counts letters: split() the sentence into words first."),
)


@check("Prints how many different words the sentence has")
def count(program):
    runs = [(sentence, unique, program.run(sentence)) for sentence, unique in CASES]
    rests = [(sentence, _parts(run)[1]) for sentence, _, run in runs]
    for sentence, unique, run in runs:
        if has_number(_parts(run)[1], len(unique)):
            continue
        mistake = next((why for counted, why in COUNTED_WRONG
                        if all(has_number(rest, counted(typed)) for typed, rest in rests)), None)
        fail(f"When the check typed {_typed(sentence)}, your program showed:\n{run.shown}\n"
             f"It has {len(unique)} different word{'s' if len(unique) != 1 else ''}, and that number is not "
             "in what it printed.", mistake)


@check("Prints the different words, one a line, in lower case and alphabetical order")
def listed(program):
    for sentence, unique in CASES:
        run = program.run(sentence)
        found, rest = _parts(run)
        if found == unique:
            continue
        expected = indented("\n".join(unique)) if unique else "    (no word at all)"
        mistake = None
        if any(mark in run.printed for mark in ("[", "{", "set(")):
            mistake = "Print each word on a line of its own, with a for loop, rather than the list or the set itself."
        elif [word.lower() for word in found] == unique:
            mistake = "Print the words in lower case, as they are compared."
        elif sorted(found) == unique and found == unique[::-1]:
            mistake = "Alphabetical order starts at a: sorted() without reverse=True gives it."
        elif sorted(found) == unique:
            mistake = "A set has no order of its own: go through sorted(unique) to print the words in order."
        elif len(found) > len(unique) and sorted(set(found)) == unique:
            mistake = "A word is printed more than once: print the words of the set, which keeps each once."
        fail(f"When the check typed {_typed(sentence)}, your program showed:\n{run.shown}\n"
             f"Expected these words, one a line:\n{expected}", mistake)


@check("Uses a set to drop the repeats")
def uses_set(program):
    if not (program.calls("set") or program.uses("Set", "SetComp")):
        fail("Your program makes no set: the exercise asks you to drop the repeated words with one.",
             "set(words) makes a set of the words in a list: each word is in it only once.")
