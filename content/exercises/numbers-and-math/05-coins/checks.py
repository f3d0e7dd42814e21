# Coins for change: one "50c: 1" line per coin (50, 20, 10, 5, 2, 1), in that order, each with how many
# of it the fewest coins need, zeros included.

import re

from kelvara_checklib import check, fail, indented

COINS = (50, 20, 10, 5, 2, 1)
AMOUNTS = (88, 40, 199, 7, 0, 63, 50, 75, 30)
LINE = re.compile(r"(\d+)\s*(?:c|cents?)?\s*:\s*(\d+)(?![.\d])", re.I)


def _needed(amount):
    counts = []
    for coin in COINS:
        counts.append((coin, amount // coin))
        amount %= coin
    return counts


@check("Prints each coin, the largest first, with how many of it the fewest coins need")
def coins(program):
    for amount in AMOUNTS:
        run = program.run(str(amount))
        found = [(int(m.group(1)), int(m.group(2))) for m in LINE.finditer(run.printed)]
        wanted = _needed(amount)
        if found == wanted:
            continue
        expected = indented("\n".join("%dc: %d" % pair for pair in wanted))
        mistake = None
        seen = [coin for coin, _ in found]
        if re.search(r"\d\.\d", run.printed):
            mistake = "/ gives decimals: // gives the whole number of coins that fit."
        elif found == [pair for pair in wanted if pair[1]]:
            mistake = "Print every coin, a zero included when it is not needed."
        elif sorted(found) == sorted(wanted):
            mistake = "Start with the largest coin, 50, and end with 1."
        elif seen == list(COINS) and found == [(coin, amount // coin) for coin in COINS]:
            mistake = "Go on with what is left after each coin: left = left % 50, and so on."
        elif seen != list(COINS):
            mistake = "Write one line per coin as the exercise shows: the coin, a colon and the count, such as 50c: 1."
        fail(f"When the check typed {amount}, your program showed:\n{run.shown}\nExpected:\n{expected}", mistake)
