# Expense Tracker, milestone 4: "Summarize totals by category and handle missing or invalid data."
# The starter says how: totals_by_category(expenses) returns a dictionary from each category to the
# total spent on it, load_expenses(path) gives an empty list when the file is not valid JSON, and an
# amount that is not a number gets a message, not a crash. A program may go back to the menu after a
# bad amount or ask again: a run that runs out of answers after the bad one is tried again with the
# answers for asking again.

import os

from kelvara_checklib import LearnerCrash, check, fail, has_number, indented, plain, same_number, show, words
from _expenses import made
from _menus import menu_of, answer_rows, console, said_after, ended_well, crashed, tried

INPUT = "1\n12.50\nfood\nlunch\n2\n4\n"

QUIT = "4"


# ---- The checks ---------------------------------------------------------------------------------------


def totals_of(program, cases):
    expenses = made(program, cases)
    shown = "[%s]" % ", ".join("make_expense(%s, %r, %r)" % case for case in cases)
    return program.call("totals_by_category", expenses, shown=f"totals_by_category({shown})"), shown


@check("totals_by_category() adds up the amounts of each category, decimals included")
def totals(program):
    sets = (
        ((10, "food", "soup"), (5.25, "food", "bread"), (3, "bus", "ticket"), (2.5, "food", "tea")),
        ((7.5, "books", "comic"), (0.25, "books", "bookmark")),
        (),
    )
    for cases in sets:
        expected = {}
        for amount, category, _ in cases:
            expected[category] = expected.get(category, 0) + amount
        got, shown = totals_of(program, cases)
        said = f"totals_by_category() with the expenses {shown} returned {show(got)}; expected {show(expected)}."
        if not isinstance(got, dict):
            fail(said, "Return the dictionary of totals; printing it is not enough." if got is None else None)
        if set(got) != set(expected):
            mistake = None
            if set(got) & {note for _, _, note in cases}:
                mistake = "The keys are the notes: use each expense's category."
            elif not got and cases:
                mistake = "totals_by_category() still gives the starter's {}: add each amount to its category's total."
            fail(said, mistake)
        for category, total in expected.items():
            value = got[category]
            if isinstance(value, bool) or not isinstance(value, (int, float)) or not same_number(value, total, 6):
                mistake = None
                count = sum(1 for _, c, _ in cases if c == category)
                last = [a for a, c, _ in cases if c == category][-1]
                if value == count and count != total:
                    mistake = "It counts the expenses: add up their amounts instead."
                elif isinstance(value, (int, float)) and same_number(value, last, 6) and count > 1:
                    mistake = "Each amount replaces the total: add it to the total with +=."
                elif isinstance(value, int) and value == sum(int(a) for a, c, _ in cases if c == category):
                    mistake = "The decimals were dropped: leave out int()."
                fail(said, mistake)


def menu_failure(run, answers, doing):
    said = f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
    if run.error is not None:
        text = run.crash_sentence()
        fail(said + ("It was still asking questions when the answers ran out." if run.error_name == "EOFError"
                     else f"It stopped with {text}."),
             "The amount is kept as text: turn it into a number with float() before adding the expense."
             if run.error_name == "TypeError" and "str" in text else None)
    fail(said + f"It ended after {run.reads} of the {len(answers)} answers, before {doing}.")


@check("Choice 3 shows the total of each category")
def menu_totals(program):
    answers = ["1", "12.50", "garden", "hose", "1", "7.25", "garden", "seeds", "1", "3", "post", "stamps",
               "3", QUIT]
    run = program.run(*answers, crash_ok=True)
    if not ended_well(run, answers):
        menu_failure(run, answers, "it showed the totals")
    rows, where = answer_rows(run, answers)
    shown = rows[where[-2] + 1: where[-1]] if None not in where[-2:] else []
    said = (f"When the check typed {run.typed}, your program showed for choice 3:\n"
            f"{indented(chr(10).join(shown))}\n")
    for category, total in (("garden", 19.75), ("post", 3)):
        line = next((row for row in shown if category in row.lower()), None)
        if line is None or not has_number(line, total):
            mistake = None
            if line is not None and has_number(line, 19):
                mistake = "The amounts lost their decimals: turn the answer into a number with float(), not int()."
            elif line is None and program.calls("isdigit"):
                mistake = ("Was 12.50 refused? isdigit() is False for a number with a point: try float() and "
                           "catch the ValueError instead.")
            fail(said + f"Expected the total of {category}, {total:g}, on its line.", mistake)


@check("load_expenses() gives an empty list for a missing or broken file, and still reads a good one")
def loads_broken(program):
    for name, text in (("no-such-file.json", None), ("check-broken.json", "{not json"), ("check-empty.json", ""),
                       ("check-cut.json", '[{"amount": 4.5, "category": "coffee"')):
        if text is None:
            said = f"There is no file {name}"
            mistake = "Check os.path.exists(path) first, or catch FileNotFoundError, and give []."
        else:
            program.write_file(name, text)
            said = f"The file {name} held {text!r}, which is not valid JSON"
            mistake = "Catch json.JSONDecodeError (or ValueError) with try and except, and give []."
        try:
            loaded = program.call("load_expenses", name)
        except LearnerCrash as crash:
            fail(f"{said}; load_expenses({name!r}) stopped with {type(crash.error).__name__}: {crash.error}. "
                 "Expected [].", mistake)
        if loaded != []:
            fail(f"{said}; load_expenses({name!r}) gave back {show(loaded)}. Expected [].")
    good = made(program, [(4.5, "coffee", "latte")])
    program.call("save_expenses", good, "check-good.json", shown="save_expenses([one expense], 'check-good.json')")
    loaded = program.call("load_expenses", "check-good.json")
    if not isinstance(loaded, list) or len(loaded) != 1:
        fail("save_expenses() wrote one expense to check-good.json, and load_expenses('check-good.json') "
             f"gave back {show(loaded)}; expected a list of that one expense.",
             "The try and except catch too much: only a missing or broken file should give [].")


@check("An amount that is not a number gets a message, not a crash")
def bad_amount(program):
    menu = menu_of(program, QUIT)
    start = ["1", "4.50", "garden", "rake"]
    run, answers = tried(program, menu, QUIT, len(start) + 1, start + ["1", "abc", "2", QUIT],
                         start + ["1", "abc", "7.25", "plants", "seeds", "2", QUIT])
    said = f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
    if crashed(run):
        fail(said + f"It stopped with {run.crash_sentence()}, at the amount 'abc'.",
             "float() cannot turn 'abc' into a number: catch the ValueError with try and except, and print "
             "a message." if run.error_name == "ValueError" else None)
    if not said_after(menu, run, answers, len(start) + 1):
        fail(said + "Expected a message after the amount 'abc', such as 'Please type a number.'")
    for name in program.files():
        if name.endswith(".json") and "abc" in (program.file_text(name) or ""):
            fail(said + f"The amount 'abc' was saved in {name}; expected it to be refused.")
