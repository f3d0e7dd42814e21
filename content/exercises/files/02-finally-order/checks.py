# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
def doubled(text):
    try:
        number = int(text)
        return number * 2
    except ValueError:
        print("Not a number:", text)
        return 0
    finally:
        print("Checked", text)


print(doubled("21"))
print(doubled("abc"))
total = doubled("5") + doubled("x")
print("Total:", total)
"""

PRINTS = """\
Checked 21
42
Not a number: abc
Checked abc
0
Checked 5
Not a number: x
Checked x
Total: 10
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: 'finally runs before the function hands back its value, so Checked 21 comes before print() can show 42.',
    2: "The function's return value is printed only after its finally block has run.",
    3: 'int("abc") raises a ValueError, so the except block runs first and prints Not a number: abc.',
    4: 'After the except block, the finally block still runs: Checked abc.',
    5: 'The except block returns 0, and print() shows it once the finally block has run.',
    6: 'The two calls in total = ... run one after the other, each with its own finally, before anything else is printed.',
    7: 'doubled("x") runs second: its except block prints first, then its finally block.',
    9: 'doubled("5") gives 10 and doubled("x") gives 0, so the total is 10.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
