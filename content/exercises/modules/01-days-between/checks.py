# Warm-up for datetime: days_between(start, end) takes two dates written year-month-day and returns how
# many days the end is after the start, as a whole number: negative when the end comes first.

from datetime import date

from kelvara_checklib import check, fail, show, show_call

CASES = (("2024-01-01", "2024-01-31"), ("2024-02-01", "2024-03-01"), ("2023-02-01", "2023-03-01"),
         ("2023-12-31", "2024-01-01"), ("2024-05-17", "2024-05-17"), ("2000-01-01", "2024-01-01"))
BACKWARDS = (("2024-12-25", "2024-12-24"), ("2024-03-01", "2024-02-01"))


def _between(program, start, end, calendar=False):
    result, printed = program.capture("days_between", start, end)
    right = (date.fromisoformat(end) - date.fromisoformat(start)).days
    call = show_call("days_between", (start, end))
    if type(result) is int and result == right:
        return
    mistake = None
    if hasattr(result, "days") and getattr(result, "days") == right:
        mistake = "It returns the timedelta itself: return its number of days, (end - start).days."
    elif result is None and str(right) in printed:
        mistake = "It prints the number instead of returning it: use return."
    elif isinstance(result, str):
        mistake = "Return the number itself, not text."
    elif isinstance(result, int) and result == -right and right < 0:
        mistake = "It always gives a positive number: when the end comes first, the answer is negative."
    elif isinstance(result, int) and result == -right:
        mistake = "It takes the end from the start: the days from start to end are end - start."
    elif isinstance(result, int) and result == right + 1 and not calendar:
        mistake = "It counts one day too many: from a day to the next is 1 day."
    elif isinstance(result, int) and right >= 7 and result == right // 7:
        mistake = "It gives the number of weeks: the task asks for days, so leave out the division by 7."
    elif isinstance(result, (int, float)) and not isinstance(result, bool):
        mistake = ("Let the datetime module count the days: months have 28 to 31 days, and leap years an extra "
                   "one. Turn the texts into dates with date.fromisoformat().")
    fail(f"{call} returned {show(result)}; expected {right}.", mistake)


@check("Counts the days from start to end: 30 from 2024-01-01 to 2024-01-31")
def counts(program):
    for start, end in CASES[:1] + CASES[4:5]:
        _between(program, start, end)


@check("Knows the lengths of months and leap years")
def calendar(program):
    for start, end in CASES[1:4] + CASES[5:]:
        _between(program, start, end, calendar=True)


@check("Gives a negative number when the end comes before the start")
def backwards(program):
    for start, end in BACKWARDS:
        _between(program, start, end)
