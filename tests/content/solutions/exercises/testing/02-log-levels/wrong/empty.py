# wrong: writes no prediction
# fails: Your prediction is exactly
# says: Your prediction is empty
prediction = """
"""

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
