# Expense Tracker, milestone 3: "Save and load data as JSON." The starter names the functions, in
# storage.py: save_expenses(expenses, path) writes the expenses to the file at path as JSON, and
# load_expenses(path) reads them back, or gives an empty list when there is no such file yet. They are
# found wherever the learner keeps them (imported by name, or called as storage.save_expenses). The
# file is read as JSON: a list of the expenses (or an object holding that list), each holding its
# amount as a number, its category and its note.

import os

from kelvara_checklib import (LearnerCrash, check, fail, fields, has_number, indented, loads_json, plain,
                              same_number, show, values_of)
from _expenses import CATEGORY_NAMES, NOTE_NAMES, named, record, made
from _menus import answer_rows, console

INPUT = "1\n12.50\nfood\nlunch\n2\n4\n"

QUIT = "4"
EXPENSES = ((4.5, "coffee", "latte"), (20, "books", "a novel"), (3.75, "snacks", "crisps"))


def holds(thing, amount, category, note):
    """Why the expense `thing` (as made, or as loaded back) does not hold these three, or None."""
    held = record(thing)
    values = list(held.values()) if held else values_of(thing) if isinstance(thing, (list, tuple)) else []
    if not values:
        return "it is not an expense"
    why = problem(thing if held else values, amount, category, note)
    if why is not None:
        return why
    for key, value in held.items():
        if value == category and named(key, NOTE_NAMES) and not named(key, CATEGORY_NAMES) or \
                value == note and named(key, CATEGORY_NAMES) and not named(key, NOTE_NAMES):
            return f"its {key} holds {value!r}: the category and the note are swapped"
    return None


def records_in(data):
    """The expenses a JSON value holds: the list itself, or the one list (or the records) of an object."""
    if isinstance(data, list):
        return data
    if isinstance(data, dict):
        lists = [value for value in data.values() if isinstance(value, list)]
        if len(lists) == 1:
            return lists[0]
        if data and all(isinstance(value, dict) for value in data.values()):
            return list(data.values())
    return None


def saved(program, expenses, path, shown):
    """Calls save_expenses(expenses, path) and gives back the file's text."""
    program.call("save_expenses", expenses, path, shown=f"save_expenses(expenses, {path!r})")
    text = program.file_text(path)
    if text is None:
        fail(f"The check made {shown} with make_expense() and called save_expenses(expenses, {path!r}); "
             f"then there is no file {path}.",
             "save_expenses() should write to the path it is given, not to a name of its own."
             if any(name.endswith(".json") for name in program.files()) else
             "Open the file with open(path, \"w\") and write the expenses into it with json.dump().")
    return text


def json_records(text, said):
    data = loads_json(text)
    if data is None:
        mistake = None
        if text.lstrip().startswith(("[{'", "{'", "[<", "<")):
            mistake = "That is Python's own text for the list (str() or print()): write it with json.dump()."
        fail(said + "That is not valid JSON.", mistake)
    records = records_in(data)
    if records is None:
        fail(said + f"The file holds {show(data)}: expected the list of expenses.")
    return records


def problem(saved_one, amount, category, note):
    """Why a saved record does not hold this expense, or None."""
    values = values_of(saved_one)
    if category not in values or note not in values:
        return "it does not hold %r and %r" % (category, note)
    if any(isinstance(value, str) and value.strip() and same_number_text(value, amount) for value in values):
        return "its amount is text"
    if not any(isinstance(value, (int, float)) and not isinstance(value, bool) and same_number(value, amount, 6)
               for value in values):
        return "it does not hold the amount %s" % amount
    return None


def same_number_text(text, amount):
    try:
        return same_number(float(text), amount, 6)
    except ValueError:
        return False


def check_records(records, cases, said):
    if len(records) != len(cases):
        fail(said + f"It holds {len(records)} expense{'s' if len(records) != 1 else ''}; expected {len(cases)}.")
    for number, (record, case) in enumerate(zip(records, cases), start=1):
        why = problem(record, *case)
        if why is not None:
            fail(said + f"Expense {number} is {show(record)}: {why}. Expected {case[0]}, {case[1]!r} and "
                 f"{case[2]!r}.",
                 "Keep the amount a number in the file: json.dump() writes numbers as numbers, leave out "
                 "str()." if why == "its amount is text" else None)


@check("save_expenses() writes the expenses to the file as JSON")
def saves_json(program):
    expenses = made(program, EXPENSES[:2])
    text = saved(program, expenses, "check-save.json", "two expenses (latte, a novel)")
    said = f"save_expenses() with the expenses latte and a novel wrote:\n{indented(text, 6)}\n"
    check_records(json_records(text, said), EXPENSES[:2], said)


@check("Saving again replaces what the file held")
def saves_again(program):
    saved(program, made(program, EXPENSES[:2]), "check-again.json", "two expenses (latte, a novel)")
    text = saved(program, made(program, EXPENSES[2:]), "check-again.json", "one expense (crisps)")
    said = ("save_expenses() wrote the expenses latte and a novel to check-again.json, then only the "
            f"expense crisps; then the file held:\n{indented(text, 6)}\n")
    appended = "The second save was added after the first: open the file with \"w\" (which replaces it), not \"a\"."
    if loads_json(text) is None and "latte" in text and "crisps" in text:
        fail(said + "Expected only the expense crisps, as JSON.", appended)
    records = json_records(text, said)
    if len(records) != 1:
        fail(said + f"It holds {len(records)} expenses; expected only the expense crisps.",
             appended if "latte" in text else None)
    check_records(records, EXPENSES[2:], said)


@check("load_expenses() gives back what save_expenses() wrote")
def loads_back(program):
    expenses = made(program, EXPENSES)
    saved(program, expenses, "check-load.json", "three expenses (latte, a novel, crisps)")
    loaded = program.call("load_expenses", "check-load.json")
    said = "save_expenses() wrote three expenses (latte, a novel, crisps) to check-load.json, and " \
           f"load_expenses('check-load.json') gave back {show(loaded)}"
    if not isinstance(loaded, list) or len(loaded) != len(expenses):
        fail(said + "; expected a list of the three expenses.",
             "load_expenses() still gives the starter's []: read the file with json.load()."
             if loaded == [] else None)
    for number, (back, case) in enumerate(zip(loaded, EXPENSES), start=1):
        why = holds(back, *case)
        if why is not None:
            fail(f"{said}.\nExpense {number} came back as {show(back)}: {why}. Expected {case[0]}, "
                 f"{case[1]!r} and {case[2]!r}.",
                 "The amount came back as text: keep it a number." if "text" in why else None)


@check("load_expenses() gives an empty list when there is no file yet")
def loads_missing(program):
    try:
        loaded = program.call("load_expenses", "no-such-file.json")
    except LearnerCrash as crash:
        fail(f"load_expenses('no-such-file.json') stopped with {type(crash.error).__name__}: {crash.error}. "
             "The first time the program runs there is no file yet: expected [].",
             "Check os.path.exists(path) first, or catch FileNotFoundError with try and except, and give [].")
    if loaded != []:
        fail(f"load_expenses('no-such-file.json') gave back {show(loaded)}; with no file, expected [].")


@check("Expenses added are there again the next time the program starts")
def next_start(program):
    first = program.run("1", "7.25", "transport", "bus ticket", QUIT)
    answers = ["2", QUIT]
    again = program.run(*answers)
    rows, where = answer_rows(again, answers)
    listed = "\n".join(rows[where[0] + 1: where[1]]) if None not in where[:2] and len(where) == 2 else ""
    if not (plain("bus ticket") in plain(listed) and has_number(listed, 7.25)):
        fail(f"The check ran your program, typing {first.typed}, then ran it again, typing "
             f"{again.typed}. The second time it showed:\n{console(again)}\n"
             "The expense 7.25, transport, bus ticket from the first run is not in the list.",
             "Choice 4 saves with save_expenses(), and main() starts with the expenses that "
             "load_expenses() gives back: check both.")
    for name in program.files():
        text = program.file_text(name) if name.endswith(".json") else None
        records = records_in(loads_json(text)) if text and "bus ticket" in text else None
        for record in records or []:
            if "bus ticket" in values_of(record) and problem(record, 7.25, "transport", "bus ticket"):
                fail(f"After the check typed {first.typed}, your program saved in {name}: "
                     f"{show(record)}. Expected the amount 7.25 as a number.",
                     "The amount is kept as text: turn the answer into a number with float().")
