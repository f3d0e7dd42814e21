# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
import json

order = {"item": "tea", "paid": False, "note": None, "sizes": [1, 2]}
text = json.dumps(order)
print(text)
print(type(text), len(text) > 10)
again = json.loads(text)
print(again["paid"], again["note"], again["sizes"][1])
print(again == order, type(again))
print(json.loads('{"price": 1.50, "count": "2"}'))
"""

PRINTS = """\
{"item": "tea", "paid": false, "note": null, "sizes": [1, 2]}
<class 'str'> True
False None 2
True <class 'dict'>
{'price': 1.5, 'count': '2'}
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: 'json.dumps() writes JSON: text in double quotes, False as false and None as null.',
    2: 'json.dumps() gives text, of the type str, and this text is far longer than 10 characters.',
    3: "json.loads() turns false and null back into Python's False and None; sizes[1] is the second size, 2.",
    4: 'Loaded back, the dictionary holds the same keys and values as order, so they are equal; loads() gives a dict.',
    5: 'print() shows a dictionary as Python writes it, with single quotes; 1.50 becomes the float 1.5, and "2" in quotes stays text, \'2\'.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
