# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
fruits = ["fig", "kiwi", "plum", "pear"]
print(fruits[1], fruits[-1])
print(fruits[1:3])
fruits.append("lime")
print(len(fruits), fruits[-1])
stock = {"fig": 3, "kiwi": 0}
print(stock.get("plum", 0), stock["fig"])
point = (2, 5)
x, y = point
print(x + y, point)
for name, count in stock.items():
    print(name, count)
"""

PRINTED = """kiwi pear
['kiwi', 'plum']
5 lime
0 3
7 (2, 5)
fig 3
kiwi 0
"""

WHY = {
    1: "Positions count from 0, so fruits[1] is the second fruit, kiwi; -1 is the last one.",
    2: "A slice [1:3] takes positions 1 and 2 and stops before 3, and print() shows the new list with its "
       "brackets and quotes.",
    3: "append() has added lime at the end before len() counts: there are 5 fruits now.",
    4: "get() gives its second value, 0, when the key is missing: there is no plum in stock.",
    5: "x, y = point unpacks the tuple: x is 2 and y is 5, so x + y is 7; a tuple prints with round "
       "brackets.",
    6: "items() gives each key with its value, in the order they were put in the dictionary.",
    7: "items() gives each key with its value, in the order they were put in the dictionary.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
