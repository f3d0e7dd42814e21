# Task Tracker, milestone 4: "Handle unknown menu choices without crashing." The starter says more: an
# unknown choice, or a task number that is not a number or that no task has, should get a message
# instead of a crash. A program may go back to the menu after a bad answer or ask again: a run that
# runs out of answers after a bad one is tried again with one more answer, a task number that works.
# A bad task number must change nothing: the list afterwards is the list without it.

import os

from kelvara_checklib import check, fail, indented, plain, words
from _menus import menu_of, answer_rows, console, said_after, ended_well, crashed, tried

INPUT = "1\nBuy milk\n2\n5\n"

QUIT = "5"
TASKS = ["1", "Walk the dog", "1", "Buy bread"]


def listed(menu, run, answers):
    """What the program printed for the last 2 (list the tasks), besides its menu."""
    rows, where = answer_rows(run, answers)
    index = len(answers) - 2
    if index >= len(where) or where[index] is None:
        return None
    end = where[index + 1] if index + 1 < len(where) and where[index + 1] is not None else len(rows)
    return [row.strip() for row in rows[where[index] + 1: end] if row.strip() and plain(row) not in menu.lines]


def bad_number(program, menu, command, bad, runs):
    """Chooses `command` (3 or 4) and types `bad` as the task number, with two tasks in the list."""
    action = "complete" if command == "3" else "remove"
    run, answers = tried(program, menu, QUIT, len(TASKS) + 1, TASKS + [command, bad, "2", QUIT],
                         TASKS + [command, bad, "1", "2", QUIT])
    said = f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
    if crashed(run):
        mistake = None
        if run.error_name == "ValueError":
            mistake = ("int() cannot turn %r into a number: check the answer first (.isdigit()) or catch "
                       "the ValueError with try and except." % bad)
        elif run.error_name == "IndexError":
            mistake = ("There is no task %s: check that the number is between 1 and len(tasks) before "
                       "using it." % bad)
        fail(said + f"It stopped with {run.crash_sentence()}, at the task number {bad!r}.", mistake)
    if not said_after(menu, run, answers, len(TASKS) + 1):
        fail(said + f"Expected a message after the task number {bad!r}: no task has that number.",
             "Print a message, such as 'There is no task with that number.', when the number is not "
             "one of the tasks.")
    control = answers[: len(TASKS)] + answers[len(TASKS) + 2:]
    if len(answers) > len(TASKS) + 4:
        control = TASKS + [command] + answers[len(TASKS) + 2:]
    if str(control) not in runs:
        runs[str(control)] = program.run(*control, crash_ok=True)
    expected = listed(menu, runs[str(control)], control)
    got = listed(menu, run, answers)
    if expected is not None and [plain(row) for row in got or []] != [plain(row) for row in expected]:
        mistake = None
        if bad == "0" and command == "4":
            mistake = ("tasks[-1] is the last task in Python, so number - 1 for 0 removes it: check that "
                       "the number is at least 1.")
        elif bad == "0":
            mistake = ("tasks[-1] is the last task in Python, so number - 1 for 0 marks it: check that "
                       "the number is at least 1.")
        fail(said + f"Asking to {action} task {bad} changed the list. Without it, the list is:\n"
             f"{indented(chr(10).join(expected))}\nWith it:\n{indented(chr(10).join(got or []))}\n"
             "Expected the same list.", mistake)


# ---- The checks ---------------------------------------------------------------------------------------


@check("Unknown menu choices get a message, not a crash")
def unknown_choices(program):
    menu = menu_of(program, QUIT)
    answers = ["", "7", "hello", "2", QUIT]
    run = program.run(*answers, crash_ok=True)
    said = f"When the check typed {run.typed}, your program showed:\n{console(run)}\n"
    if crashed(run):
        fail(said + f"It stopped with {run.crash_sentence()}.",
             "Compare the choice with the texts \"1\" to \"5\" and add an else: for every other answer.")
    if not ended_well(run, answers):
        fail(said + ("It was still asking questions when the answers ran out: 5 should end it."
                     if run.error else f"It ended after {run.reads} of the {len(answers)} answers; after "
                     "an unknown choice the menu should come back."),
             None if run.error else "An unknown choice should not end the loop: print a message instead "
             "of break.")
    for index, answer in ((1, "7"), (2, "hello")):
        if not said_after(menu, run, answers, index):
            fail(said + f"After the choice {answer!r} the program said nothing: expected a message such as "
                 "'Please choose a number from 1 to 5.'",
                 "Add an else: at the end of the if and elif choices, with a print().")


@check("A task number that is not a number gets a message, not a crash")
def not_a_number(program):
    menu = menu_of(program, QUIT)
    runs = {}
    for command in ("3", "4"):
        bad_number(program, menu, command, "abc", runs)


@check("A task number that no task has gets a message and changes nothing")
def no_such_task(program):
    menu = menu_of(program, QUIT)
    runs = {}
    for command, bad in (("3", "99"), ("4", "99"), ("4", "0"), ("3", "0")):
        bad_number(program, menu, command, bad, runs)
