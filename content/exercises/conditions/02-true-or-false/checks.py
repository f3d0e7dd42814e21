# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
age = 15
print(age >= 13 and age <= 19)
print(age > 18 or age == 15)
print(not age == 15)
if age < 13:
    print("child")
elif age < 18:
    print("teen")
else:
    print("adult")
if age > 10:
    print("over ten")
if age > 12:
    print("over twelve")
elif age > 5:
    print("over five")
print(age != 15, "15" == 15)
"""

PRINTED = "True\nTrue\nFalse\nteen\nover ten\nover twelve\nFalse False\n"
WHY = {
    1: "15 >= 13 is True and 15 <= 19 is True, and and needs both: True.",
    2: "age > 18 is False, but age == 15 is True, and or needs only one: True.",
    3: "age == 15 is True, and not turns it into False.",
    4: "15 < 13 is False, so Python tries the elif: 15 < 18 is True, so it prints teen and skips the else.",
    5: "if age > 10: is a question of its own, and 15 > 10 is True.",
    6: "This if is a new question too: 15 > 12 is True, so it prints over twelve, and its elif is skipped.",
    7: "age != 15 is False, and the text \"15\" is not equal to the number 15: False.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
