# Fix the facts about time: hours in a week (168), minutes in a day (1440), seconds in an hour (3600),
# each on the line that names it. The starter adds in place of multiplying for the minutes.

from kelvara_checklib import check, fail, indented, lines, numbers, says


def _fact(program, name, value, mistakes):
    rows = [row for row in lines(program.printed) if says(row, name)]
    shown = indented(program.printed)
    if not rows:
        fail(f"Your program printed:\n{shown}\nNo line says {name}: keep the program's lines and their words.")
    if len(rows) > 1 or any(says(rows[0], other) for other in ("hours in a week", "minutes in a day",
                                                                "seconds in an hour") if other != name):
        fail(f"Your program printed:\n{shown}\nEach fact goes on a line of its own.")
    found = numbers(rows[0])
    if value in found:
        return
    mistake = next((why for wrong, why in mistakes if wrong in found), None)
    if mistake is None and any(sign in rows[0] for sign in "*+"):
        mistake = "The calculation is inside the quotes, so it is shown as text: keep it outside them."
    fail(f"Your program printed:\n{shown}\nThe line with {name} should show {value}.", mistake)


@check("Prints the hours in a week")
def hours(program):
    _fact(program, "hours in a week", 168, ((31, "7 + 24 adds: a week has 7 days of 24 hours, 7 * 24."),))


@check("Prints the minutes in a day")
def minutes(program):
    _fact(program, "minutes in a day", 1440, (
        (84, "24 + 60 adds the hours and the minutes: a day has 24 hours of 60 minutes each, so multiply."),
        (576, "An hour has 60 minutes, not 24: multiply 24 by 60."),
        (86400, "That is the seconds in a day: the minutes are 24 * 60."),
        (3600, "That is the seconds in an hour: the minutes in a day are 24 * 60."),
        (0.4, "24 / 60 divides: a day has 24 hours of 60 minutes each, so multiply."),
    ))


@check("Prints the seconds in an hour")
def seconds(program):
    _fact(program, "seconds in an hour", 3600, ((120, "60 + 60 adds: an hour has 60 minutes of 60 seconds."),))
