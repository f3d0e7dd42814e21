# Expense Tracker, milestone 2: "Add and list expenses using separate functions." The starter names
# them: add_expense(expenses, amount, category, note) adds a new expense to the list it is given, and
# list_expenses(expenses) prints every expense with its amount, category and note. An expense is read
# by what it holds, whatever the learner's field names; a listing is read as a reader reads it.

import os

from kelvara_checklib import check, fail, fields, has_number, indented, plain, same_number, show
from _expenses import CATEGORY_NAMES, NOTE_NAMES, named, record
from _menus import answer_rows, console

INPUT = "1\n12.50\nfood\nlunch\n2\n4\n"

QUIT = "4"
EXPENSES = ((4.5, "coffee", "latte"), (20, "books", "a novel"), (3.75, "snacks", "crisps"))


def holds(thing, amount, category, note):
    """Why the expense `thing` does not hold these three under fitting names, or None."""
    held = record(thing)
    if not held:
        return "it is not a dictionary or an object with named fields"
    for value, what in ((category, "category"), (note, "note")):
        if value not in held.values():
            return f"the {what} {value!r} is not in it"
    if not any(isinstance(value, (int, float)) and not isinstance(value, bool) and same_number(value, amount, 6)
               for value in held.values()):
        return f"the amount {amount} is not in it as a number"
    for key, value in held.items():
        if value == category and named(key, NOTE_NAMES) and not named(key, CATEGORY_NAMES) or \
                value == note and named(key, CATEGORY_NAMES) and not named(key, NOTE_NAMES):
            return f"its {key} holds {value!r}: the category and the note are swapped"
    return None


def added(program, cases):
    """A list filled by add_expense(), one call per case."""
    expenses = []
    calls = []
    for case in cases:
        program.call("add_expense", expenses, *case)
        calls.append("add_expense(expenses, %s, %r, %r)" % case)
    if len(expenses) != len(cases):
        fail(f"With expenses = [], the check called {', '.join(calls)}; then expenses held "
             f"{len(expenses)} item{'s' if len(expenses) != 1 else ''}: {show(expenses)}. Expected "
             f"{len(cases)}.",
             "add_expense() should append the new expense to the list it is given (expenses.append(...))."
             if not expenses else None)
    return expenses, calls


@check("add_expense() adds each new expense to the end of the list it is given")
def adds(program):
    expenses, calls = added(program, EXPENSES)
    for number, (thing, case) in enumerate(zip(expenses, EXPENSES), start=1):
        why = holds(thing, *case)
        if why is not None:
            fail(f"With expenses = [], the check called {', '.join(calls)}; then expense {number} "
                 f"was {show(thing)}: {why}. Expected it to hold {case[0]}, {case[1]!r} and {case[2]!r}.",
                 "Keep the order of the arguments: amount, category, note." if "swapped" in why else
                 "The newest expense went to the front: use expenses.append() to add it at the end."
                 if number == 1 and holds(expenses[-1], *EXPENSES[0]) is None else None)


def listing(program, expenses, shown):
    returned, printed = program.capture("list_expenses", expenses, shown=f"list_expenses({shown})")
    if not printed.strip():
        fail(f"list_expenses() with {shown} printed nothing; expected every expense with its amount, "
             "category and note.",
             "list_expenses() returns the text instead of printing it: use print()."
             if returned not in (None, "", []) else None)
    return printed


@check("list_expenses() prints every expense with its amount, category and note")
def lists(program):
    expenses, _ = added(program, EXPENSES)
    for thing, (amount, category, note) in zip(expenses, EXPENSES):
        shown = f"the one expense {amount}, {category!r}, {note!r}"
        printed = listing(program, [thing], shown)
        said = f"list_expenses() with {shown} printed:\n{indented(printed)}\n"
        if not has_number(printed, amount):
            fail(said + f"The amount, {amount}, is not in it.",
                 "The amount lost its decimals: leave out int()." if has_number(printed, int(amount)) else None)
        for value, what in ((category, "category"), (note, "note")):
            if plain(value) not in plain(printed):
                fail(said + f"The {what}, {value!r}, is not in it.")
    printed = listing(program, expenses, "three expenses")
    said = f"list_expenses() with the three expenses {', '.join(c[2] for c in EXPENSES)} printed:\n{indented(printed)}\n"
    text = plain(printed)
    places = [text.find(plain(note)) for _, _, note in EXPENSES]
    if -1 in places:
        missing = EXPENSES[places.index(-1)]
        fail(said + f"The expense {missing[2]!r} is not in it.",
             None if places.count(-1) != 2 else
             "Only the last expense is shown: put the print() inside the loop." if places[-1] != -1 else
             "Only the first expense is shown: is there a return inside the loop?")
    if places != sorted(places):
        fail(said + "The expenses are not in the order they were added.")


@check("Expenses added from the menu are listed by choice 2")
def menu_lists(program):
    answers = ["1", "12.50", "food", "lunch", "1", "3.75", "snacks", "crisps", "2", QUIT]
    run = program.run(*answers)
    rows, where = answer_rows(run, answers)
    if len(where) < len(answers) or None in where[-2:]:
        fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
             "It did not read every answer: it should go back to the menu after each choice until 4.")
    listed = "\n".join(rows[where[-2] + 1: where[-1]])
    for value in ("12.50", "3.75", "food", "lunch", "snacks", "crisps"):
        if not (has_number(listed, float(value)) if value[0].isdigit() else plain(value) in plain(listed)):
            fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
                 f"The list after choice 2 does not show {value}.")


