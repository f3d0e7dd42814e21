# Leap years: leap must be True exactly for the years divisible by 4 but not by 100, and for those
# divisible by 400; the starter's lines below the gap print the answer.

from kelvara_checklib import check, fail, says, show

YEARS = ((2024, True), (2023, False), (1900, False), (2000, True), (2100, False), (1996, True), (2400, True),
         (1800, False), (2022, False), (4, True))


@check("leap is True for a leap year and False for any other")
def leap(program):
    for year, wanted in YEARS:
        run = program.run(str(year))
        if "leap" not in run.names:
            fail("Your program has no variable named leap: the gap makes it.")
        value = run.names["leap"]
        if isinstance(value, str):
            fail(f"When the check typed {year}, leap was {show(value)}, a text.",
                 "Give leap the value True or False, without quotes: any text that is not empty counts as true.")
        if bool(value) == wanted:
            continue
        mistake = None
        if year in (1900, 2100, 1800):
            mistake = f"{year} can be divided by 100 and not by 400, so it is not a leap year."
        elif year in (2000, 2400):
            mistake = f"{year} can be divided by 400, so it is a leap year after all."
        fail(f"When the check typed {year}, leap was {show(value)}; expected {wanted}.", mistake)


@check("Prints whether the year is a leap year")
def printed(program):
    for year, wanted in YEARS[:4]:
        run = program.run(str(year))
        if says(run.printed, "is a leap year" if wanted else "is not a leap year"):
            continue
        fail(f"When the check typed {year}, your program showed:\n{run.shown}\n"
             f"Expected {year} {'is a leap year' if wanted else 'is not a leap year'}.",
             "Keep the lines below the gap as they are.")
