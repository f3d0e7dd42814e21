# Repeat with Loops: a for loop prints the 5 times table, one row per line from 5 x 1 = 5 to
# 5 x 10 = 50; then a while True: loop asks for a word, prints it back and stops with break at quit.

import ast
from collections import Counter

from kelvara_checklib import check, fail, indented, numbers, says, typed

INPUT = "tiger\nmoon\nquit\n"


def _row_of(line, n):
    """Whether the line shows 5 x n and its result, in any order and wording ("5 x 3 = 15",
    "5*3=15", "3 times 5 is 15")."""
    return not Counter([5, n, 5 * n]) - Counter(numbers(line))


@check("Prints the 5 times table, one row per line, from 5 x 1 = 5 to 5 x 10 = 50")
def times_table(program):
    rows = program.printed.splitlines()
    # The rows must come one after the other, each on its own line: 5 x 1 first, then 5 x 2...
    found = 0
    for line in rows:
        if found < 10 and _row_of(line, found + 1):
            found += 1
    # The table's lines; the words echoed later hold no numbers.
    shown = indented("\n".join(line for line in rows if numbers(line)))
    if any(_row_of(line, 0) for line in rows):
        fail(f"Your program printed:\n{shown}\nIt has a row for 5 x 0; the table starts at 5 x 1.",
             "range(10) counts from 0 to 9: range(1, 11) gives 1 to 10.")
    if any(_row_of(line, 11) for line in rows):
        fail(f"Your program printed:\n{shown}\nIt goes on past 5 x 10 = 50; the table stops there.",
             "range() stops just before its end value: range(1, 11) gives 1 to 10.")
    if found == 10:
        return
    wanted = found + 1
    mistake = None
    if any(_row_of(line, n) and _row_of(line, n + 1) for line in rows for n in range(1, 10)):
        mistake = "Print each row on its own line: one print() a row, without end=."
    elif found == 9:
        mistake = "range(1, 10) stops at 9: range(1, 11) goes up to 10."
    elif any(not Counter([5, wanted, 5 + wanted]) - Counter(numbers(line)) for line in rows):
        mistake = "It looks like the loop adds 5 instead of multiplying by 5: use 5 * n."
    elif not any(_row_of(line, n) for line in rows for n in range(1, 11)):
        mistake = "Show each row with its multiplication and result, for example 5 x 3 = 15."
    fail(f"Your program printed:\n{shown}\nThe row 5 x {wanted} = {5 * wanted} is missing"
         + (" (or not in order, after 5 x %d)." % found if found else "."), mistake)


@check("Uses a for loop for the table")
def for_loop(program):
    if not program.uses("For", "ListComp", "GeneratorExp"):
        fail("Your program has no for loop: the task asks you to print the table with one.",
             "Ten print() lines give the same rows, but the exercise is to let a for loop repeat one "
             "print() for you: for n in range(1, 11):")


def _words_part(run):
    """The console of a run without the table's rows, which would push the words out of sight."""
    kept = [line for line in run.transcript.splitlines()
            if not any(_row_of(line, n) for n in range(0, 12))]
    return indented("\n".join(kept))


@check("Prints back each word you type")
def prints_words(program):
    answers = ("tiger", "moon", "star", "quit")
    run = program.run(*answers, crash_ok=True)
    missing = [word for word in answers[:-1] if not says(run.printed, word)]
    if missing:
        mistake = None
        if run.reads < 3 and program.uses("While"):
            mistake = ("Your loop stops after the first word: break should run only inside "
                       "if word == \"quit\":.")
        elif run.reads < 3:
            mistake = ("It looks like your program asks only once: put input() inside the while True: "
                       "loop so that it asks again after each word.")
        fail(f"When the check typed {run.typed}, your program showed (the table left out):\n"
             f"{_words_part(run)}\n"
             f"It did not print back {typed(missing)}.", mistake)


@check("Stops when you type quit")
def stops_at_quit(program):
    answers = ("sun", "quit", "moon", "star")
    run = program.run(*answers, crash_ok=True)
    if run.reads > 2 or says(run.printed, "moon"):
        fail(f"When the check typed {run.typed}, your program showed (the table left out):\n"
             f"{_words_part(run)}\n"
             "It went on asking after quit; expected it to stop there.",
             "Check the word with if word == \"quit\": and put break inside that if.")
    if run.error is not None:
        fail(f"When the check typed {run.typed}, your program stopped with an error: "
             f"{run.crash_sentence()}.")


@check("Uses while True: with break")
def while_true(program):
    # while True:, and while 1: as older code writes it.
    loops = [node for node in ast.walk(program.tree) if isinstance(node, ast.While)
             and isinstance(node.test, ast.Constant) and node.test.value]
    if not loops:
        fail("Your program has no while True: loop: the task asks for one that stops with break.",
             "Write while True: and leave the loop with break when the word is quit.")
    if not any(isinstance(node, ast.Break) for loop in loops for node in ast.walk(loop)):
        fail("Your while True: loop has no break: the task asks you to stop it with break when the user "
             "types quit.")
