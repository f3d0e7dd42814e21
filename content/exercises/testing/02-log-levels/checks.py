# Predict the output: the learner writes between the quotes of `prediction` what the program below it
# prints, and the check compares it with what the program prints, line for line.

from kelvara_checklib import check, check_prediction

# The program below the prediction, as the exercise gives it.
PROGRAM = """\
import logging
import sys

logging.basicConfig(level=logging.WARNING, format="%(levelname)s: %(message)s", stream=sys.stdout)


def withdraw(balance, amount):
    logging.debug("withdraw %s from %s", amount, balance)
    if amount > balance:
        logging.warning("refused %s, the balance is %s", amount, balance)
        return balance
    logging.info("paid out %s", amount)
    return balance - amount


print(withdraw(50, 20))
print(withdraw(10, 20))
logging.error("the machine is out of notes")
"""

PRINTS = """\
30
WARNING: refused 20, the balance is 10
10
ERROR: the machine is out of notes
"""

# Why the program prints the lines that are easy to predict otherwise (by line number, from 1).
WHY = {
    1: 'The level is WARNING, so logging.debug() and logging.info() show nothing: only what print() shows, 30, is left of the first call.',
    2: '20 is more than the balance of 10, so logging.warning() runs, and a warning is at the level WARNING: it is shown, as the format says, its level, a colon and the message with each %s filled in.',
    3: 'After its warning, the second call returns the balance as it was, 10.',
    4: 'An error is more serious than a warning, so it is shown too.',
}


@check("Your prediction is exactly what the program prints")
def predicted(program):
    check_prediction(program, PRINTS, WHY, given=PROGRAM)
