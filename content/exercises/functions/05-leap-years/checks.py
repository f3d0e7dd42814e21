# Stretch: is_leap_year(year) returns True or False by the calendar's rule (divisible by 4, except years
# divisible by 100 that are not divisible by 400), and days_in_year(year), which returns 366 or 365,
# uses it, as the task says in so many words: the check runs the program with an is_leap_year() of its
# own in place of the learner's and sees whether days_in_year() follows it.

from kelvara_checklib import check, fail, show, show_call

LEAP = {2024: True, 2023: False, 1900: False, 2000: True, 1996: True, 2001: False, 2100: False,
        2400: True, 1600: True, 1800: False, 4: True, 2022: False}

# Stand-ins for the learner's is_leap_year(): the first says every year is a leap year, the second none.
ALWAYS = "def is_leap_year(year):\n    return True\n"
NEVER = "def is_leap_year(year):\n    return False\n"


def _rule_mistake(year, result, printed):
    if result is None and ("True" in printed or "False" in printed):
        return "It prints the answer instead of returning it: use return."
    if result is None:
        return ("It returns nothing for this year: make sure every way through the function ends with "
                "return True or return False.")
    if isinstance(result, str):
        return "Return True or False themselves, without quotes."
    if year % 100 == 0 and year % 400 != 0:
        return ("Years divisible by 100 are not leap years, unless they are also divisible by 400: "
                f"{year} divides by 100 but not by 400.")
    if year % 400 == 0:
        return f"{year} divides by 400, which makes it a leap year even though it divides by 100."
    if year % 4 == 0:
        return f"{year} divides by 4 and not by 100, so it is a leap year."
    return f"{year} does not divide by 4, so it is not a leap year."


@check("is_leap_year(year) gives True for 2024 and 2000, False for 2023 and 1900")
def rule(program):
    for year, leap in LEAP.items():
        result, printed = program.capture("is_leap_year", year)
        if result is leap:
            continue
        fail(f"{show_call('is_leap_year', (year,))} returned {show(result)}; expected {leap}.",
             _rule_mistake(year, result, printed))


@check("days_in_year(year) gives 366 for a leap year and 365 for any other")
def days(program):
    for year, leap in LEAP.items():
        result, printed = program.capture("days_in_year", year)
        expected = 366 if leap else 365
        if result == expected and not isinstance(result, bool):
            continue
        mistake = None
        if result is None and str(expected) in printed:
            mistake = "It prints the number of days instead of returning it: use return."
        elif isinstance(result, str):
            mistake = "Return the number itself, not text."
        elif result in (365, 366):
            mistake = f"{year} is {'a' if leap else 'not a'} leap year: see what is_leap_year({year}) returns."
        fail(f"{show_call('days_in_year', (year,))} returned {show(result)}; expected {expected}.", mistake)


@check("days_in_year() asks is_leap_year() instead of working the rule out again")
def uses_rule(program):
    program.function("is_leap_year")
    program.function("days_in_year")
    for stand_in, year, expected, told in ((ALWAYS, 2023, 366, "every year is a leap year"),
                                           (NEVER, 2024, 365, "no year is one")):
        run = program.run(replace={"is_leap_year": stand_in})
        days_in_year = run.names.get("days_in_year")
        if not callable(days_in_year):
            fail("The check could not find days_in_year() when it ran your program again.")
        call = show_call("days_in_year", (year,))
        result = program.call(days_in_year, year, shown=call)
        if result != expected:
            fail(f"The check put in an is_leap_year() that says {told}, and then {call} returned "
                 f"{show(result)}; expected {expected}: days_in_year() does not use is_leap_year().",
                 "Call is_leap_year(year) inside days_in_year() and decide from its answer: "
                 "if is_leap_year(year): return 366.")
