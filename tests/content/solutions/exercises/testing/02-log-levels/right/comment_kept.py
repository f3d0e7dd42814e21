# right: the starter's comment kept
prediction = """
30
WARNING: refused 20, the balance is 10
10
ERROR: the machine is out of notes
"""

# Write between the quotes above exactly what the program below prints, one line for each line it prints.
# Then run it and compare.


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
