# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
print("setting up")


def helper():
    print("helper runs")
    return 2


def main():
    print("main starts")
    print("helper gives", helper())


def unused():
    print("nobody calls me")


print("this file is", __name__)
if __name__ == "__main__":
    main()
print("the end")
"""

PRINTS = """\
setting up
this file is __main__
main starts
helper runs
helper gives 2
the end
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: 'Python runs the file from the top: this print() is the first line that does something.',
    2: 'def only defines the functions; the next line that runs is this print(). The file you start is always named __main__.',
    3: '__name__ is "__main__", so the main guard\'s block runs and calls main().',
    4: 'print("helper gives", helper()) must call helper() first to know what to print, and helper() prints its own line then.',
    5: 'Once helper() has returned 2, main() prints its line.',
    6: 'After main() is done, the line below the main guard runs; unused() is never called, so it prints nothing.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
