# Fix the ticket prices: 0 under 4, 4 from 4 to 11, 8 from 12 to 64, 5 from 65; the starter's elif for 65
# comes after age >= 12, which catches it first. The price is the last number of the output.

from kelvara_checklib import check, fail, numbers

CASES = ((0, 0), (3, 0), (4, 4), (11, 4), (12, 8), (40, 8), (64, 8), (65, 5), (80, 5), (100, 5))


@check("Prints the right price for every age")
def prices(program):
    results = {}
    for age, price in CASES:
        run = program.run(str(age))
        found = numbers(run.printed.split("Age:")[-1])
        results[age] = (run, found[-1] if found else None)
    for age, price in CASES:
        run, got = results[age]
        if got == price:
            continue
        # The ages just inside the same price band as a boundary age.
        inside = {4: 5, 12: 13, 65: 66}
        mistake = None
        if age in inside and program.run(str(inside[age])).printed.split("Age:")[-1].strip().endswith(str(price)):
            mistake = f"At exactly {age} the price changes: look at < and <= (or > and >=) in the conditions."
        elif age >= 65 and got == 8:
            mistake = ("Only the first branch whose condition is True runs, and age >= 12 is True at 65 too: ask "
                       "about 65 and over before it.")
        fail(f"When the check typed {age}, your program showed:\n{run.shown}\nExpected the price {price}.", mistake)
