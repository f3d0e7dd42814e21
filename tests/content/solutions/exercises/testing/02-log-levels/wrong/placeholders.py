# wrong: leaves the %s in the message
# fails: Your prediction is exactly
# says: each %s filled in
prediction = """30
WARNING: refused %s, the balance is %s
10
ERROR: the machine is out of notes"""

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
