# Predict the output: the learner's prediction must be what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
total = 0
for n in range(1, 5):
    total += n
    print(n, total)
count = 3
while count > 0:
    count -= 1
print("count:", count)
for word in ["hi", "yo"]:
    print(word)
    print("-")
for i in range(3):
    if i == 1:
        break
    print("i is", i)
"""

PRINTED = "1 1\n2 3\n3 6\n4 10\ncount: 0\nhi\n-\nyo\n-\ni is 0\n"
WHY = {
    1: "In the first round n is 1 and total becomes 0 + 1.",
    2: "In the second round n is 2 and total becomes 1 + 2, which is 3: total keeps what it had.",
    4: "range(1, 5) stops before 5, so the last round has n = 4, and total becomes 6 + 4.",
    5: "The while loop takes 1 off count until count > 0 is False, which happens at 0; then the print after it "
       "runs once.",
    6: "The loop prints each word and then a dash, both lines for each word.",
    7: "Both indented lines run in each round: the word, then the dash.",
    8: "Both indented lines run in each round: the word, then the dash.",
    9: "Both indented lines run in each round: the word, then the dash.",
    10: "In the round where i is 1, break leaves the loop before the print: only i is 0 is printed.",
}


@check("Your prediction is what the program prints")
def prediction(program):
    check_prediction(program, PRINTED, WHY, PROGRAM)
