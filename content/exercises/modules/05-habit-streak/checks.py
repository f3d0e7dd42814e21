# Stretch, with json and datetime: a habit tracker keeps in a JSON file the list of days (texts
# year-month-day) on which a habit was done. load_days(filename) gives that list, [] without a file;
# mark_done(filename, day) adds a day that is not in it yet and saves the list with json.dump();
# streak(days, today) counts the days in a row, ending with today, that the list holds (0 without today).
# Each check works with its own file name, in the folder where it calls the functions.

from datetime import date, timedelta

from kelvara_checklib import LearnerCrash, check, fail, loads_json, show, show_call


def _saved(program, name):
    text = program.file_text(name)
    return text, (loads_json(text) if text is not None else None)


@check("load_days() gives the list saved in the file, and [] when there is no file")
def loads(program):
    days = ["2024-05-01", "2024-05-02", "2024-04-28"]
    program.write_file("load-check.json", '["2024-05-01", "2024-05-02", "2024-04-28"]')
    result = program.call("load_days", "load-check.json")
    if result != days:
        fail(f"With load-check.json holding {show(days)}, load_days('load-check.json') returned {show(result)}; "
             f"expected that list.",
             "Read the file with json.load() and return what it gives." if isinstance(result, str) else None)
    try:
        result = program.call("load_days", "no-habit-yet.json")
    except LearnerCrash as crash:
        if isinstance(crash.error, FileNotFoundError):
            fail("load_days('no-habit-yet.json') stopped with FileNotFoundError; expected [] for a file that "
                 "does not exist.",
                 "Open the file in a try block and return [] in except FileNotFoundError:.")
        raise
    if result != []:
        fail(f"load_days('no-habit-yet.json') returned {show(result)}; expected [].")


@check("mark_done() adds the day to the file, once, and saves it as JSON")
def marks(program):
    name = "mark-check.json"
    steps = (("2024-05-01", ["2024-05-01"]), ("2024-05-02", ["2024-05-01", "2024-05-02"]),
             ("2024-05-02", ["2024-05-01", "2024-05-02"]), ("2024-04-30", ["2024-05-01", "2024-05-02", "2024-04-30"]))
    done = []
    for day, expected in steps:
        program.call("mark_done", name, day)
        done.append(show_call("mark_done", (name, day)))
        text, saved = _saved(program, name)
        said = "After " + ", ".join(done)
        if text is None:
            fail(f"{said}, there is no file {name}; expected it to hold {show(expected)}.",
                 "Save the list with json.dump() into a file opened with \"w\".")
        if not isinstance(saved, list):
            fail(f"{said}, the file {name} holds {show(text)}, which is not a JSON list; expected "
                 f"{show(expected)}.",
                 "Save the whole list with json.dump(days, file), in a file opened with \"w\" (not \"a\").")
        if sorted(saved) != sorted(expected):
            mistake = None
            if len(saved) > len(expected) and sorted(set(saved)) == sorted(expected):
                mistake = "A day that is in the list already must not be added again: check with if day not in days."
            elif len(saved) == 1 and len(expected) > 1:
                mistake = ("Only the last day is kept: load the list that is in the file first, add the day to it, "
                           "then save the whole list.")
            fail(f"{said}, the file {name} holds {show(saved)}; expected {show(expected)}.", mistake)


STREAKS = (
    (["2024-05-01", "2024-05-02", "2024-05-03"], "2024-05-03", 3),
    (["2024-05-01", "2024-05-02", "2024-05-03"], "2024-05-04", 0),
    (["2024-05-01", "2024-05-03"], "2024-05-03", 1),
    ([], "2024-05-03", 0),
    (["2024-05-03", "2024-04-30", "2024-05-02", "2024-05-01", "2024-04-28"], "2024-05-03", 4),
    (["2024-02-28", "2024-03-01", "2024-02-29", "2024-02-27"], "2024-03-01", 4),
    (["2024-05-03", "2024-05-03", "2024-05-02", "2024-05-02"], "2024-05-03", 2),
    (["2024-12-31", "2025-01-01"], "2025-01-01", 2),
    (["2024-05-02", "2024-05-01"], "2024-05-01", 1),
)


def _streak(program, days, today, expected, unordered=False):
    result, printed = program.capture("streak", list(days), today)
    call = show_call("streak", (days, today))
    if type(result) is int and result == expected:
        return
    mistake = None
    if result is None and str(expected) in printed:
        mistake = "It prints the streak instead of returning it: use return."
    elif result == len(days) and expected != len(days):
        mistake = "It counts every day of the list: count only the days in a row that end with today."
    elif result == len(set(days)) and expected != len(set(days)):
        mistake = "It counts every day of the list: count only the days in a row that end with today."
    elif isinstance(result, int) and today not in days:
        mistake = "today is not in the list, so the streak is 0."
    elif isinstance(result, int) and result < expected:
        mistake = ("Go back from today one day at a time, date minus timedelta(days=1), so that the ends of months "
                   "and the order of the list do not matter, and stop at the first day that is not in the list.")
    fail(f"{call} returned {show(result)}; expected {expected}.", mistake)


@check("streak() counts the days in a row that end with today: 3 for May 1, 2 and 3")
def streak(program):
    for days, today, expected in STREAKS[:4]:
        _streak(program, days, today, expected)


@check("streak() works for a list in any order, with days repeated, across months and years")
def streak_anywhere(program):
    for days, today, expected in STREAKS[4:]:
        _streak(program, days, today, expected)
