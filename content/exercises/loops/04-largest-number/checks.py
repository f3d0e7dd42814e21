# The largest number: after the loop, largest is the largest of the numbers typed (negative ones
# included) and the program prints it.

from kelvara_checklib import check, fail, numbers, show

CASES = ([4, 17, 9], [-5], [-3, -1, -7, -2], [10, 2, 3], [1, 2, 30], [5, 5], [8, 3, 12, 6])


# What a gap with a typical mistake leaves in largest, and the mistake.
WRONG = (
    (lambda typed: typed[0], "largest never changes: give it the new number when that one is larger."),
    (lambda typed: typed[-1], "largest ends up as the last number: change it only when the new number is larger."),
    (min, "largest ends up as the smallest number: keep the new number when it is larger, with >."),
    (sum, "That adds the numbers up: keep the larger one instead."),
)


@check("Prints Largest: and the largest number typed")
def largest(program):
    runs = [(typed, program.run(str(len(typed)), *[str(n) for n in typed])) for typed in CASES]
    values = [(typed, run.names.get("largest")) for typed, run in runs]
    for typed, run in runs:
        value = run.names.get("largest")
        found = numbers(run.printed.split("Largest")[-1])
        if value == max(typed) and found[-1:] == [max(typed)]:
            continue
        mistake = next((why for left, why in WRONG if all(got == left(case) for case, got in values)), None)
        fail(f"When the check typed {run.typed}, largest was {show(value)}; expected {max(typed)}.", mistake)
