# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
print("Apples:", 3 + 4)
print("Half of 9 is", 9 / 2)
print(7 * 2, "legs")
# print("Nobody sees this line")
print("10 % 3 is", 10 % 3)
print(len("hi there"))
"""

PRINTED = "Apples: 7\nHalf of 9 is 4.5\n14 legs\n10 % 3 is 1\n8\n"
WHY = {
    1: "print() works out 3 + 4 first and shows 7, after the text and one space.",
    2: "/ always gives a number with a decimal point: 9 / 2 is 4.5.",
    3: "7 * 2 is 14, and print() puts one space between 14 and legs.",
    4: "The line that starts with # is a comment and does not run. Inside quotes, % is only text; "
       "outside, 10 % 3 is the remainder of 10 divided by 3, which is 1.",
    5: "len() counts every character of hi there, the space too: 8.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
