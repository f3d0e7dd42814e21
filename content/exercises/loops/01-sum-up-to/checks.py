# Add up 1 to n: the output's only line with a number shows the total, and its last number is it; the
# exercise asks for a for loop.

from kelvara_checklib import check, fail, lines, numbers

CASES = ((5, 15), (1, 1), (10, 55), (100, 5050), (0, 0), (3, 6))


@check("Prints the sum of the numbers from 1 to n, once")
def total(program):
    for n, wanted in CASES:
        run = program.run(str(n))
        rows = [row for row in lines(run.printed) if numbers(row)]
        found = numbers(rows[-1]) if rows else []
        if len(rows) > 1 and rows and found and found[-1] == wanted:
            fail(f"When the check typed {n}, your program showed:\n{run.shown}\n"
                 "Expected only the total, once, after the loop.",
                 "Print the total after the loop: a print() inside the loop runs each time round.")
        if found and found[-1] == wanted and len(rows) == 1:
            continue
        got = found[-1] if found else None
        mistake = None
        if len(rows) > 1:
            mistake = "Print the total after the loop: a print() inside the loop runs each time round."
        elif got == wanted - n and n:
            mistake = "range() stops just before its end: range(1, n + 1) goes up to n."
        elif got == n and n > 1:
            mistake = ("total ends up as the last number alone: set total = 0 before the loop, not inside it, "
                       "and add with total += number.")
        elif got == wanted + 1:
            mistake = "Start total at 0, not 1."
        fail(f"When the check typed {n}, your program showed:\n{run.shown}\nExpected the total, {wanted}.", mistake)


@check("Adds them up with a for loop")
def for_loop(program):
    if not program.uses("For"):
        fail("Your program has no for loop: the exercise asks you to add the numbers up with one.",
             "for number in range(1, n + 1): repeats its block once for each number.")
