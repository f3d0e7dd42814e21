# Fix the counter: count goes up before the check for 0, so the 0 is counted; mended, Count: is the
# number of numbers before the 0 and Total: their sum. Each is the last number on the last line that
# names it.

from kelvara_checklib import check, fail, lines, numbers, says

CASES = (([5, 7], 2, 12), ([], 0, 0), ([3, -2, 10], 3, 11), ([4, 4, 4, 4], 4, 16), ([9], 1, 9))


def _value(run, word):
    rows = [row for row in lines(run.printed) if says(row, word)]
    found = numbers(rows[-1]) if rows else []
    return found[-1] if found else None


def _run(program, typed):
    return program.run(*[str(n) for n in typed + [0]])


@check("Prints Count: and how many numbers were typed before the 0")
def count(program):
    for typed, wanted, _ in CASES:
        run = _run(program, typed)
        got = _value(run, "count")
        if got == wanted:
            continue
        mistake = None
        if got == wanted + 1:
            mistake = "The 0 is counted too: count the number only after the check for 0."
        elif got == len([n for n in typed if n > 0]):
            mistake = "Negative numbers count too: count every number before the 0."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected Count: {wanted}.", mistake)


@check("Prints Total: and what the numbers before the 0 add up to")
def total(program):
    for typed, _, wanted in CASES:
        run = _run(program, typed)
        got = _value(run, "total")
        if got == wanted:
            continue
        mistake = None
        if typed and got == typed[-1]:
            mistake = "total holds only the last number: add each one to it with total += number."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected Total: {wanted}.", mistake)
