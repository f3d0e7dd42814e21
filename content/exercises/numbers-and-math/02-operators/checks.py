# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
print(7 / 2, 7 // 2, 7 % 2)
print(10 - 2 * 3, (10 - 2) * 3)
print(-7 // 2, 9 % 4)
print(int("12") + 3, float("2.5") * 2)
print(round(3.14159, 2), round(3.7))
print(6 / 2)
"""

PRINTED = "3.5 3 1\n4 24\n-4 1\n15 5.0\n3.14 4\n3.0\n"
WHY = {
    1: "7 / 2 is 3.5, 7 // 2 drops what is left over, 3, and 7 % 2 is that remainder, 1.",
    2: "* comes before -: 10 - 2 * 3 is 10 - 6, 4; the brackets make (10 - 2) * 3 equal 8 * 3, 24.",
    3: "// rounds down, also below zero: -7 / 2 is -3.5, rounded down to -4. 9 % 4 is what is left of 9 after "
       "two 4s: 1.",
    4: "int(\"12\") is the number 12, so + adds 3: 15; float(\"2.5\") * 2 is 5.0, a float, shown with its point.",
    5: "round(3.14159, 2) keeps two digits after the point, 3.14, and round(3.7) rounds to the nearest whole "
       "number, 4.",
    6: "/ always gives a float, even when the division comes out even: 6 / 2 is 3.0.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
