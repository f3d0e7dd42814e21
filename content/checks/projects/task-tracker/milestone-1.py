# Task Tracker, milestone 1: "Represent each task with a clear data structure." The starter says how:
# every task is a dictionary with its "title" and whether it is "done" (True or False), kept in the
# list tasks in the order added, and add_task(title) adds a new one, not done yet, at the end.
# A record is read by what it holds (the title among its values, one True/False value for done), so
# a class with those two attributes or other key names does as well as the starter's dictionary.

from kelvara_checklib import check, fail, fields, plain, show

INPUT = "1\nBuy milk\n2\n5\n"


def task_list(program):
    """The program's list tasks, emptied, so that a check sees only the tasks it adds."""
    add_task = program.function("add_task")
    space = getattr(add_task, "__globals__", None)
    if not isinstance(space, dict) or not isinstance(space.get("tasks"), list):
        fail("Your program has no list called tasks: the starter keeps every task in tasks = [], "
             "and add_task() adds to it.")
    space["tasks"].clear()
    return space


def record(task, title, call):
    """The task's fields: a dictionary (or an object's attributes) holding the title and done."""
    if isinstance(task, str):
        fail(f"After {call}, tasks holds {show(task)}: the title alone, so there is nowhere to keep "
             "whether the task is done.",
             'Make each task a dictionary: {"title": title, "done": False}.')
    held = fields(task)
    if not isinstance(held, dict) or not held:
        fail(f"After {call}, tasks holds {show(task)}; expected a dictionary with the task's title "
             "and whether it is done, as the starter describes.",
             'Make each task a dictionary: {"title": title, "done": False}.')
    if not any(isinstance(value, str) and plain(value) == plain(title) for value in held.values()):
        fail(f"After {call}, the new task is {show(task)}; the title {title!r} is not in it.")
    flags = [value for value in held.values() if isinstance(value, bool)]
    if not flags:
        kept = [value for key, value in held.items() if "done" in str(key).lower()]
        fail(f"After {call}, the new task is {show(task)}; expected it to hold done as False "
             "(True or False says whether a task is done).",
             f"Your task keeps done as {show(kept[0])}: use the values True and False." if kept else
             'Add "done": False to the dictionary.')
    if flags != [False]:
        fail(f"After {call}, the new task is {show(task)}; a new task is not done yet, so done "
             "should be False.")
    return held


@check("add_task() adds a task to tasks: a dictionary with its title and done: False")
def adds_a_task(program):
    space = task_list(program)
    call = "add_task('Water the plants')"
    program.call("add_task", "Water the plants")
    tasks = space["tasks"]
    if len(tasks) != 1:
        fail(f"tasks was empty and the check called {call}; then tasks held {len(tasks)} items: "
             f"{show(tasks)}. Expected the one new task.",
             "add_task() should append the new task to tasks." if not tasks else None)
    record(tasks[0], "Water the plants", call)


@check("Every call adds a task of its own, at the end of tasks")
def adds_in_order(program):
    space = task_list(program)
    titles = ["Call Sam", "Read a book", "Pay the rent"]
    for title in titles:
        program.call("add_task", title)
    tasks = space["tasks"]
    calls = "add_task('Call Sam'), add_task('Read a book') and add_task('Pay the rent')"
    if len(tasks) != 3:
        fail(f"After {calls}, tasks held {len(tasks)} items: {show(tasks)}. Expected 3 tasks.")
    for task, title in zip(tasks, titles):
        if not any(isinstance(v, str) and plain(v) == plain(title) for v in fields(task).values()):
            mistake = None
            if all(task is tasks[0] for task in tasks):
                mistake = ("Every item of tasks is the same dictionary: make a new one inside add_task() "
                           "each time it is called.")
            elif any(isinstance(v, str) and plain(v) == plain(titles[0]) for v in fields(tasks[-1]).values()):
                mistake = "The newest task went to the front: use tasks.append() to add it at the end."
            fail(f"After {calls}, tasks held: {'; '.join(show(task) for task in tasks)}. "
                 "Expected the three tasks in that order.", mistake)
        record(task, title, calls)
