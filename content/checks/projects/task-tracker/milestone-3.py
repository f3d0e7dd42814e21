# Task Tracker, milestone 3: "Keep showing a menu until the user chooses to quit." The starter's menu
# quits with 5. The program is run with several choices in a row: the menu it printed for the first
# choice (whatever its wording) must be printed again for each of them, 5 must end the program, and
# what was added, completed and removed must still be there when the list is shown.

import os
import re

from kelvara_checklib import check, fail, indented, numbers, plain
from _menus import menu_of, answer_rows, console

INPUT = "1\nBuy milk\n2\n5\n"

QUIT = "5"


# ---- Reading a menu program's console ---------------------------------------------------------------


def times_shown(menu, rows):
    if menu.options:
        return max(sum(plain(row) == plain(option) for row in rows) for option in menu.options)
    if menu.prompt:
        return sum(plain(row).startswith(plain(menu.prompt)) for row in rows)
    return 0


def menu_run(program, answers, doing):
    """Runs the program typing `answers` (the last one 5) and fails unless it read them all and ended."""
    run = program.run(*answers, crash_ok=True)
    said = f"When the check typed {run.typed}, {doing}:\n{console(run)}\n"
    if run.error is not None and run.error_name != "EOFError":
        fail(said + "It stopped with " + run.crash_sentence() + ".")
    if run.error_name == "EOFError":
        fail(said + "It was still asking after 5: choosing 5 should end the program.",
             'input() gives text: compare the choice with "5", then break out of the loop.')
    if run.reads < len(answers):
        fail(said + f"It ended after {run.reads} of the {len(answers)} answers; the menu should come "
             "back after each choice until 5 is chosen.",
             "Put the menu and the choices inside a loop: while True: ... and break when 5 is chosen.")
    return run


def listing_after(menu, rows, where, index):
    """The lines the program printed after answer `index` (a 2: list the tasks), besides its menu."""
    end = next((i for i in where[index + 1:] if i is not None), len(rows))
    return [row.strip() for row in rows[where[index] + 1: end]
            if row.strip() and plain(row) not in menu.lines]


def mark_of(lines, title):
    """What a task's lines say besides its title and its number: its done mark."""
    text = plain(" ".join(lines)).replace(plain(title), " ")
    return " ".join(re.sub(r"\d+", " ", text).split())


# ---- The checks ---------------------------------------------------------------------------------------


@check("Shows the menu again after each choice, until you choose 5")
def menu_comes_back(program):
    menu = menu_of(program, QUIT)
    answers = ["2", "1", "Walk the dog", "2", QUIT]
    run = menu_run(program, answers, "your program showed")
    missing = [n for n in (1, 2, 3, 4, 5) if n not in numbers(menu.text)]
    if missing:
        fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
             "Before the first question there is no menu of the choices 1 to 5 (no "
             f"{' or '.join(map(str, missing))}).",
             "Call show_menu() inside the loop, before asking for the choice.")
    rows = run.transcript.split("\n")
    shown = times_shown(menu, rows)
    if shown < 4:
        fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
             f"The menu was shown {shown} time{'s' if shown != 1 else ''}; expected it before each of "
             "the 4 choices.",
             "Show the menu inside the loop, so that it comes back after each choice.")


def listed_after(program, menu, answers, index, what):
    run = menu_run(program, answers, "your program showed")
    rows, where = answer_rows(run, answers)
    if where[index] is None:
        fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
             "The check could not find where 2 was chosen to list the tasks.")
    listed = listing_after(menu, rows, where, index)
    return listed, f"The check {what} and chose 2; then your program listed:\n{indented(chr(10).join(listed))}\n"


@check("Tasks stay in the list from one choice to the next")
def keeps_tasks(program):
    menu = menu_of(program, QUIT)
    listed, said = listed_after(program, menu, ["1", "Walk the dog", "1", "Buy bread", "2", QUIT], 4,
                                "added Walk the dog and Buy bread from the menu")
    text = plain(" ".join(listed))
    for title in ("Walk the dog", "Buy bread"):
        if plain(title) not in text:
            fail(said + f"Expected {title!r} in the list.",
                 "Is tasks = [] inside the loop? There it empties the list at every choice: keep it "
                 "above the loop." if "walk the dog" not in text and "buy bread" not in text else None)


@check("Completing and removing from the menu change the right tasks")
def complete_and_remove(program):
    menu = menu_of(program, QUIT)
    answers = ["1", "Walk the dog", "1", "Buy bread", "1", "Call Sam", "3", "1", "4", "3", "2", QUIT]
    listed, said = listed_after(program, menu, answers, 10, "added Walk the dog, Buy bread and Call Sam, "
                                "completed task 1, removed task 3")
    text = plain(" ".join(listed))
    for title in ("Walk the dog", "Buy bread"):
        if plain(title) not in text:
            fail(said + f"Expected {title!r} in the list.")
    if "call sam" in text:
        fail(said + "'Call Sam' is still there, though task 3 was removed.")
    first = next(i for i, line in enumerate(listed) if "walk the dog" in plain(line))
    second = next(i for i, line in enumerate(listed) if "buy bread" in plain(line))
    size = max(1, second - first)
    if mark_of(listed[first:second], "Walk the dog") == mark_of(listed[second:second + size], "Buy bread"):
        fail(said + "Task 1 was completed, but it looks the same as task 2, which is not done.")
