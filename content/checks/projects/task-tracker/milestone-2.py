# Task Tracker, milestone 2: "Write functions to add, list, and complete tasks." The starter names them:
# list_tasks() prints every task with its number (from 1) and whether it is done, complete_task(number)
# and remove_task(number) act on the task with that number (from 1). The tasks are made with the
# program's own add_task(); the listing is read as a reader reads it: each title with its number, and
# a done task shown differently from one that is not done, whatever the marks.

import re

from kelvara_checklib import check, fail, fields, indented, numbers, plain, show

INPUT = "1\nBuy milk\n2\n5\n"

TITLES = ["Water the plants", "Call Sam", "Read a book", "Pay the rent"]
# Words that say a task is not done, and words or marks that say it is.
NOT_DONE = {"not", "no", "false", "todo", "pending", "open", "incomplete", "undone", "unfinished"}
DONE = {"done", "yes", "true", "complete", "completed", "finished", "x"}


def task_list(program):
    """The program's list tasks, emptied, so that a check sees only the tasks it adds."""
    add_task = program.function("add_task")
    space = getattr(add_task, "__globals__", None)
    if not isinstance(space, dict) or not isinstance(space.get("tasks"), list):
        fail("Your program has no list called tasks: the starter keeps every task in tasks = [], "
             "and add_task() adds to it.")
    space["tasks"].clear()
    return space


def add_tasks(program, titles):
    space = task_list(program)
    for title in titles:
        program.call("add_task", title)
    if len(space["tasks"]) != len(titles):
        fail("After adding %d tasks with add_task(), tasks held %d items: add_task() should add one "
             "task each time (milestone 1)." % (len(titles), len(space["tasks"])))
    return space


def done_key(task):
    held = fields(task)
    if "done" in held and isinstance(held["done"], bool):
        return "done"
    keys = [key for key, value in held.items() if isinstance(value, bool)]
    if len(keys) != 1:
        fail(f"A task made by add_task() is {show(task)}; expected it to hold done as True or False "
             "(milestone 1).")
    return keys[0]


def is_done(task):
    return fields(task)[done_key(task)]


def title_of(task):
    for value in fields(task).values():
        if isinstance(value, str):
            return value
    return show(task)


def set_done(task, state):
    key = done_key(task)
    if isinstance(task, dict):
        task[key] = state
    else:
        setattr(task, key, state)


def printed_list(program, call="list_tasks()"):
    returned, printed = program.capture("list_tasks")
    if not printed.strip():
        fail(f"{call} printed nothing; expected every task with its number.",
             "list_tasks() returns the list instead of printing it: use print()."
             if returned not in (None, "", []) else None)
    return printed


def state_words(states):
    return ", ".join("task %d %s" % (n, "done" if s else "not done") for n, s in enumerate(states, 1))


def blocks(printed, call):
    """For each task, the lines from its title's line to the next title's: [(first line, lines)]."""
    rows = [row.strip() for row in printed.splitlines() if row.strip()]
    starts = []
    for title in TITLES:
        after = starts[-1] + 1 if starts else 0
        found = next((i for i in range(after, len(rows)) if plain(title) in plain(rows[i])), None)
        if found is None:
            fail(f"With the tasks {', '.join(TITLES)} added, {call} printed:\n{indented(printed)}\n"
                 f"The task {title!r} is not in it, after the tasks before it.",
                 None if sum(plain(t) in plain(printed) for t in TITLES) != 1 else
                 "Only the last task is shown: put the print() inside the loop." if
                 plain(TITLES[-1]) in plain(printed) else
                 "Only the first task is shown: is there a return inside the loop?")
        starts.append(found)
    ends = starts[1:] + [starts[-1] + 1]
    return rows, starts, [rows[start:end] for start, end in zip(starts, ends)]


def signature(lines, title):
    """What a task's lines say besides its title and its number: its done mark."""
    text = plain(" ".join(lines)).replace(plain(title), " ")
    return " ".join(re.sub(r"\d+", " ", text).split())


def looks_done(text):
    found = set(re.findall(r"[^\W_]+", text))
    if found & NOT_DONE:
        return False
    return bool(found & DONE) or any(mark in text for mark in "\u2713\u2714\u2705\u2611")


@check("list_tasks() prints every task with its number, starting at 1")
def lists_with_numbers(program):
    add_tasks(program, TITLES)
    call = "list_tasks()"
    printed = printed_list(program)
    rows, starts, _ = blocks(printed, call)
    for number, (title, start) in enumerate(zip(TITLES, starts), start=1):
        near = numbers(rows[start].lower().replace(title.lower(), " "))
        if start > 0 and (number == 1 or start - 1 > starts[number - 2]):
            near += numbers(rows[start - 1])
        if number not in near:
            mistake = None
            if number - 1 in near:
                mistake = "The numbers start at 0: count from 1, with enumerate(tasks, start=1)."
            fail(f"With the tasks {', '.join(TITLES)} added, {call} printed:\n{indented(printed)}\n"
                 f"Expected task {number}, {title!r}, to be shown with its number {number}.", mistake)


@check("list_tasks() shows which tasks are done")
def lists_done(program):
    call = "list_tasks()"
    for states in ([False, True, False, False], [True, False, True, False]):
        space = add_tasks(program, TITLES)
        for task, state in zip(space["tasks"], states):
            set_done(task, state)
        printed = printed_list(program)
        _, _, parts = blocks(printed, call)
        marks = [signature(lines, title) for lines, title in zip(parts, TITLES)]
        said = f"With {state_words(states)}, {call} printed:\n{indented(printed)}\n"
        if marks[0] == marks[1]:
            fail(said + "Tasks 1 and 2 look the same, though only one of them is done.",
                 "Show for each task whether it is done, for example [x] for done and [ ] for not.")
        if marks[0] != marks[2]:
            fail(said + "Tasks 1 and 3 are shown differently, though both are " +
                 ("done." if states[0] else "not done."))
        done, not_done = (marks[1], marks[0]) if states[1] else (marks[0], marks[1])
        if looks_done(not_done) and not looks_done(done):
            fail(said + "The tasks that are done look not done, and the others look done.",
                 "The two marks are the wrong way round: check the if that chooses them.")


@check("complete_task(number) marks that task done, counting from 1")
def completes(program):
    space = add_tasks(program, TITLES[:3])
    titles = ", ".join(repr(title) for title in TITLES[:3])
    done = []
    for number, expected in ((2, [False, True, False]), (3, [False, True, True]), (2, [False, True, True])):
        program.call("complete_task", number)
        done.append("complete_task(%d)" % number)
        got = [is_done(task) for task in space["tasks"]]
        if got != expected:
            mistake = None
            if len(done) == 1 and got == [False, False, True]:
                mistake = "The task after it was marked: task 2 is tasks[1], so use tasks[number - 1]."
            elif len(done) == 1 and got == [True, True, True]:
                mistake = "Every task was marked: change only the task with that number."
            elif len(done) == 3:
                mistake = ("Completing a task again made it not done: set done to True instead of "
                           "switching it.")
            fail(f"With the tasks {titles} added, the check called {' then '.join(done)}; then done "
                 f"was {got} for the three tasks. Expected {expected}.", mistake)


@check("remove_task(number) removes that task, counting from 1")
def removes(program):
    space = add_tasks(program, TITLES)
    left = list(TITLES)
    done = []
    for number in (2, 3, 1):
        program.call("remove_task", number)
        done.append("remove_task(%d)" % number)
        before = list(left)
        del left[number - 1]
        got = [title_of(task) for task in space["tasks"]]
        if [plain(title) for title in got] != [plain(title) for title in left]:
            mistake = None
            if [plain(title) for title in got] == [plain(title) for title in before[:number] + before[number + 1:]]:
                mistake = ("The task after it went: task %d is tasks[%d], so use tasks.pop(number - 1)."
                           % (number, number - 1))
            fail(f"With the tasks {', '.join(TITLES)} added, the check called {' then '.join(done)}; "
                 f"then tasks held {got}. Expected {left}.", mistake)
