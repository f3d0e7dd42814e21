# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
first = "Sun"
second = "flower"
print(first + second)
print(first, second)
print(first + " " + second + "!")
print("3" + "4", 3 + 4)
word = "ha"
print(word + word + word)
print("first")
"""

PRINTED = "Sunflower\nSun flower\nSun flower!\n34 7\nhahaha\nfirst\n"
WHY = {
    1: "+ glues two texts with nothing between them: Sun and flower make Sunflower.",
    2: "print() puts one space between the values separated by commas.",
    3: "Here the space is a text of its own, \" \", glued in between, and ! is glued at the end.",
    4: "\"3\" + \"4\" glues two texts into 34, while 3 + 4 adds two numbers: 7.",
    5: "word + word + word glues ha three times: hahaha.",
    6: "\"first\" in quotes is a text, the word first, not the variable first.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
