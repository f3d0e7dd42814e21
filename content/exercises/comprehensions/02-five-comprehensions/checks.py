# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
words = ["apple", "kiwi", "avocado", "fig"]
print([len(w) for w in words])
print([w.upper() for w in words if len(w) > 4])
print({w[0]: w for w in words})
print([(i, w) for i, w in enumerate(words) if i % 2 == 1])
print(sum(len(w) for w in words if "i" in w))
"""

PRINTS = """\
[5, 4, 7, 3]
['APPLE', 'AVOCADO']
{'a': 'avocado', 'k': 'kiwi', 'f': 'fig'}
[(1, 'kiwi'), (3, 'fig')]
7
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: "len(w) for each word, in the list's order: apple has 5 letters, kiwi 4, avocado 7 and fig 3.",
    2: 'Only the words longer than 4 letters are kept, apple and avocado, each in capitals; kiwi has exactly 4.',
    3: "apple and avocado both give the key 'a': the later one, avocado, takes the value, and the key keeps its first place.",
    4: 'enumerate() counts from 0, so the odd positions, 1 and 3, hold kiwi and fig, each as a pair (position, word).',
    5: 'Only kiwi and fig have an i in them: 4 + 3 letters.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
