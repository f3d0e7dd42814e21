# Fix the bug, in a generator: report(numbers) returns "total T, largest L" for the positive numbers of a
# list, 0 for both when there are none. The given version makes one generator expression and goes
# through it twice: sum() uses it up, so max() finds nothing and gives its default, 0.

from kelvara_checklib import check, fail, numbers, says, show, show_call

CASES = ([4, -2, 9, 3], [-1, -5], [], [7], [2, 2, -8, 5, 0], [-3, 10, -20, 1])


def _report(program, values):
    text = program.call("report", list(values))
    positives = [n for n in values if n > 0]
    total, largest = sum(positives), max(positives, default=0)
    call = show_call("report", (values,))
    if not isinstance(text, str):
        fail(f"{call} returned {show(text)}; expected the text 'total {total}, largest {largest}'.")
    found = numbers(text)
    if says(text, "total") and says(text, "largest") and found == [total, largest]:
        return
    mistake = None
    if found == [total, 0] and largest != 0:
        mistake = ("positives is a generator, and a generator can be gone through only once: sum() takes all its "
                   "numbers, and max() finds none left. Make it a list, with square brackets, which can be gone "
                   "through twice.")
    elif found == [total, max(values, default=0)]:
        mistake = "max() of all the numbers can be negative: the largest is of the positive numbers only, 0 when there are none."
    elif found == [sum(values), largest]:
        mistake = "The total adds the negative numbers too: add up the positive ones only."
    fail(f"{call} returned {show(text)}; expected 'total {total}, largest {largest}'.", mistake)


@check("report() gives the total and the largest of the positive numbers: total 16, largest 9")
def positive_numbers(program):
    for values in CASES[:1] + CASES[3:]:
        _report(program, values)


@check("report() gives 0 for both when there is no positive number")
def none_positive(program):
    for values in CASES[1:3]:
        _report(program, values)
