# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
word = "  Banana  "
clean = word.strip()
print(f"[{clean}]", len(clean))
print(clean.lower(), clean.upper())
print(clean.replace("a", "o"))
print("nan" in clean, "Nan" in clean)
print(word.strip() == word)
price = 3.5
print(f"Total: {price * 2:.2f}")
print("it's a test".title())
"""

PRINTED = "[Banana] 6\nbanana BANANA\nBonono\nTrue False\nFalse\nTotal: 7.00\nIt'S A Test\n"
WHY = {
    1: "strip() removes the spaces at both ends, so clean is Banana, 6 characters, shown between the brackets.",
    3: "replace() swaps every small a, and only the small ones: the capital B stays.",
    4: "Banana has nan in it, but not Nan with a capital N: case counts for in.",
    5: "word itself still has its spaces, as strip() gives a new text: the two are not equal.",
    6: ":.2f shows two digits after the point: 3.5 * 2 is 7.0, shown as 7.00.",
    7: "title() starts a new word after the apostrophe, so it's becomes It'S.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
