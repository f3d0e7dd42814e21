# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
def double(number):
    return number * 2


def show_double(number):
    print("Double:", number * 2)


result = double(4)
print(result + 1)
other = show_double(5)
print(other)
print(double(double(3)))
"""

PRINTS = """\
9
Double: 10
None
12
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: 'result holds what double(4) returns, 8, and the line prints result + 1.',
    2: 'show_double(5) prints its line itself, with the word Double: before the number.',
    3: 'show_double() has no return, so it gives back None, and that is what other holds and print(other) shows.',
    4: 'double(double(3)) doubles twice: double(3) is 6, and double(6) is 12.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
