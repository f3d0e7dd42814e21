# Write Reusable Functions: average(a, b, c) returns, not prints, the average of three numbers; the
# program calls it with two different sets of numbers and prints the results.

import ast
import re

from kelvara_checklib import check, fail, has_number, indented, same_number, show, show_call

# Stands in for the learner's average() in a run of the program, to see which numbers it is called
# with; it returns the true average, so that the run prints what a correct average() would give.
COUNTING_AVERAGE = """
kelvara_average_calls = []
def average(*numbers, **named):
    values = list(numbers) + list(named.values())
    kelvara_average_calls.append(values)
    try:
        return sum(values) / len(values)
    except Exception:
        return None
"""

WRITTEN_NUMBER = re.compile(r"(?<![\w.])-?\d+(?:\.(\d+))?")


def average_of(program, *values):
    result, printed = program.capture("average", *values)
    expected = sum(values) / 3
    call = show_call("average", values)
    if result is None and has_number(printed, expected):
        fail(f"{call} printed {printed.strip()!r} but returned None; expected it to return "
             f"{expected:g}.",
             "It looks like average() prints the result instead of returning it: end it with return.")
    if result is None:
        fail(f"{call} returned None; expected {expected:g}.",
             "A function without return gives back None: end average() with return and the result.")
    if isinstance(result, str):
        fail(f"{call} returned the text {result!r}; expected the number {expected:g}.",
             "Return the number itself, not text: leave out str() and the quotes.")
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if not number or not same_number(result, expected, 6):
        mistake = None
        if number and same_number(result, sum(values), 6):
            mistake = "It returns the sum: divide it by 3 to get the average."
        elif number and same_number(result, values[0] + values[1] + values[2] / 3, 6):
            mistake = "Only c is divided by 3: put a + b + c in brackets before dividing."
        elif number and same_number(result, sum(values) / 2, 6):
            mistake = "There are three numbers, so divide their sum by 3."
        elif isinstance(result, int) and result == sum(values) // 3:
            mistake = "// drops the decimals: divide with / instead."
        elif number and same_number(result, 4, 6):
            mistake = ("It gives 4, the answer for 2, 4 and 6, whatever the numbers: work the average "
                       "out from a, b and c.")
        elif number and same_number(result, expected, 0):
            mistake = ("It looks like average() rounds its result: return the exact average, and round "
                       "it only where you print it.")
        fail(f"{call} returned {show(result)}; expected {expected:g}.", mistake)
    return result


@check("Returns, not prints, the average: average(2, 4, 6) gives 4")
def returns_the_average(program):
    average_of(program, 2, 4, 6)


@check("Works for any three numbers, decimals included")
def any_numbers(program):
    for values in ((1, 2, 6), (1, 2, 2), (-3, 0, 9), (2.5, 2.5, 1)):
        average_of(program, *values)


def _written(text):
    """The numbers written in `text`, each with how near a value must be to read as it: 1.67 stands
    for 1.666..., 2 for anything that rounds to 2."""
    found = []
    for match in WRITTEN_NUMBER.finditer(text):
        places = len(match.group(1) or "")
        found.append((float(match.group()), 0.5 * 10 ** -places + 1e-9))
    return found


@check("Calls it with two different sets of numbers and prints the results")
def prints_two_results(program):
    returned, printed = program.capture("average", 2, 4, 6)
    if returned is None:
        fail("average(2, 4, 6) returns nothing, so the program cannot print what it returns: see the "
             "first check.")
    if not any(isinstance(node, ast.FunctionDef) and node.name == "average" for node in program.tree.body):
        # average() made otherwise (a lambda, a def inside an if) cannot be swapped for one that
        # counts its calls: then two results printed are what the check can see.
        if len(_written(program.printed)) < 2:
            fail(f"Your program printed:\n{indented(program.printed)}\nExpected the results of two calls "
                 "of average(), each with different numbers.",
                 "Call it twice and print what each call returns: print(average(2, 4, 6)).")
        return
    run = program.run(replace={"average": COUNTING_AVERAGE})
    calls = run.names.get("kelvara_average_calls") or []
    different = []
    for values in calls:
        if values not in different:
            different.append(values)
    if not different:
        fail("Your program defines average() but never calls it.",
             "Call it with three numbers and print what it returns: print(average(2, 4, 6)).")
    if len(different) < 2:
        fail(f"Your program calls average() only as {show_call('average', different[0])}; the task asks "
             "for two different sets of numbers.",
             "Call it a second time with other numbers, and print that result too.")
    results = []
    for values in different:
        try:
            results.append(sum(values) / len(values))
        except Exception:
            pass
    # Each result must be a number of its own in the output: two equal results are printed twice.
    written = _written(run.printed)
    missing = []
    for result in results:
        near = [item for item in written if abs(item[0] - result) <= item[1]]
        if near:
            written.remove(min(near, key=lambda item: abs(item[0] - result)))
        else:
            missing.append(result)
    if missing:
        calls_shown = " and ".join(show_call("average", values) for values in different[:3])
        # The run had a correct average() in place of the learner's: say so when that changed what
        # it printed, since a mistake in average() itself is for the checks above.
        said = ("and printed" if run.printed == program.printed
                else "and, with a correct average() in place of yours, printed")
        fail(f"Your program calls {calls_shown}, {said}:\n{indented(run.printed)}\n"
             f"The result {missing[0]:g} is not in it; expected each call's result to be printed.",
             "Print what each call returns: print(average(2, 4, 6)), or keep it first: "
             "result = average(2, 4, 6), then print(result).")
