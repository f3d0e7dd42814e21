# Mini Calculator, milestone 3: "Calculate and display the result." The checks run the calculator
# once per operation and look for the result in what it printed after the last answer, written any
# way (10, 10.0, "7.5 + 2.5 = 10.0", "The answer is 10"). Decimals catch int() and //, two different
# pairs of numbers catch a result written into the program, and the other operations' results must
# not show (a program that prints all four answers every time).

import re

from kelvara_checklib import check, fail, numbers, same_number, typed

INPUT = "7.5\n2.5\n*\n"

OPERATIONS = {
    "+": lambda a, b: a + b,
    "-": lambda a, b: a - b,
    "*": lambda a, b: a * b,
    "/": lambda a, b: a / b,
}


def echoes(run):
    """Where each answer the program read shows in its console: [(start, end)], the end after the
    answer's line break."""
    spans, place = [], 0
    for answer in run.answers[: run.reads]:
        found = run.transcript.find(answer + "\n", place)
        if found < 0:
            break
        place = found + len(answer) + 1
        spans.append((found, place))
    return spans


def after_answers(run):
    """What the program printed after reading its last answer."""
    spans = echoes(run)
    return run.transcript[spans[-1][1]:] if spans else run.transcript


def shows(text, value):
    return any(same_number(found, value) for found in numbers(text))


def mistake_for(a, b, sign, printed):
    """The common mistake behind a wrong result, when it is recognised."""
    found = [n for n in numbers(printed) if not same_number(n, a) and not same_number(n, b)]
    right = OPERATIONS[sign](a, b)
    for n in found:
        if sign == "/" and same_number(n, a // b):
            return ("The result lost its decimals: divide with / (not //) and print the result as it is, "
                    "without int() or round().")
        if sign in "-/" and same_number(n, OPERATIONS[sign](b, a)):
            return "The numbers are the wrong way round: the first number comes first, as in first %s second." % sign
        if same_number(n, round(right)) or same_number(n, int(right)):
            return "The result lost its decimals: print it as it is, without int() or round()."
        for other, work in OPERATIONS.items():
            if other != sign and same_number(n, work(a, b)):
                return "For %s the program works out %s instead: compare the operation with \"%s\"." % (sign, other, sign)
    if not printed.strip():
        return "Nothing was printed after the operation: print the result for each of +, -, * and /."
    return None


def try_operation(program, a, b, sign):
    answers = ("%g" % a, "%g" % b, sign)
    run = program.run(*answers, crash_ok=True)
    if run.error is not None:
        fail(f"When the check typed {typed(answers)}, your program stopped with {run.crash_sentence()}:\n"
             f"{run.shown}")
    if run.reads < 3:
        fail(f"When the check typed {typed(answers)}, your program read {run.reads} of them; expected it to ask "
             f"for the first number, the second number and the operation:\n{run.shown}")
    printed = after_answers(run)
    right = OPERATIONS[sign](a, b)
    if re.search(r"\bNone\b", printed):
        fail(f"When the check typed {typed(answers)}, your program printed:\n{run.shown}\n"
             f"Expected the result, {right:g}, and no None.",
             "A function that prints its result gives back None: return the result instead, and print what "
             "the function returns.")
    if not shows(printed, right):
        fail(f"When the check typed {typed(answers)}, your program printed:\n{run.shown}\n"
             f"Expected the result, {right:g}, after the operation.", mistake_for(a, b, sign, printed))
    others = sorted({"%g" % work(a, b) for other, work in OPERATIONS.items()
                     if other != sign and not any(same_number(work(a, b), n) for n in (a, b, right))
                     and shows(printed, work(a, b))})
    if others:
        fail(f"When the check typed {typed(answers)}, your program printed:\n{run.shown}\n"
             f"Expected only the result of {a:g} {sign} {b:g}, which is {right:g}; it also shows {typed(others)}.",
             "Print the result of the chosen operation only: use if and elif to pick it.")


@check("Prints the result for each operation: +, -, * and /")
def each_operation(program):
    for sign in ("+", "-", "*", "/"):
        try_operation(program, 7.5, 2.5, sign)


@check("Works for other numbers too, and keeps decimals: 9 / 4 gives 2.25")
def other_numbers(program):
    for a, b, sign in ((9, 4, "/"), (9, 4, "-"), (6, 0.5, "*"), (1.25, 3, "+")):
        try_operation(program, a, b, sign)
