# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
x = 3
y = x
x = x + 4
print(x, y)
name = "Kai"
name = "Lee"
print(name)
total = 10
total = total - 3
total = total * 2
print("total", total)
print(type(total), type("7"))
a = 5
b = a * 2
a = 1
print(a, b)
"""

PRINTED = "7 3\nLee\ntotal 14\n<class 'int'> <class 'str'>\n1 10\n"
WHY = {
    1: "y = x gives y the value x has then, 3; when x becomes 3 + 4 later, y stays 3.",
    2: "name = \"Lee\" replaces the value Kai: a variable holds one value at a time.",
    3: "total goes from 10 to 10 - 3, which is 7, and then to 7 * 2, which is 14.",
    4: "total holds a whole number, an int, while \"7\" in quotes is a text, a str.",
    5: "b = a * 2 works out 10 when a is 5; giving a the value 1 afterwards does not change b.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
