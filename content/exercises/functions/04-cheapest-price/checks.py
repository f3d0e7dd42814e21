# Fix the bug: cheapest(prices) returns the lowest price of a list holding at least one price. The given
# version starts from 0, lower than any price, so it always returns 0.

from kelvara_checklib import check, fail, has_number, same_number, show, show_call

# Lists whose lowest price is first, in the middle, last, alone, twice, or above any "big number" a
# learner might start from.
CASES = (
    [4.5, 2.25, 6.0, 3.0],
    [12, 8, 15, 10],
    [7],
    [3, 9, 6],
    [20, 14, 11],
    [5, 2, 5, 2],
    [0.99, 1.49, 0.5, 2.0],
    [2500000, 1800000, 3200000],
)


def _mistake(prices, result, printed):
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if result is None and has_number(printed, min(prices)):
        return "It prints the price instead of returning it: keep return lowest."
    if result is None:
        return "It returns nothing: the function must end with return lowest."
    if not number:
        return None
    if result == 0:
        return ("lowest starts at 0, which is lower than every price, so no price ever replaces it. Start "
                "with the first price instead: lowest = prices[0].")
    if same_number(result, max(prices)) and len(set(prices)) > 1:
        return "It finds the highest price: the comparison is the wrong way round."
    if result == int(min(prices)) != min(prices):
        return "It drops the decimals of the price: keep each price as it is, without int()."
    if result not in prices:
        return (f"lowest starts at {show(result)}, and every price here is above it, so no price replaces "
                "it: start with a price of the list itself, the first one, prices[0].")
    if same_number(result, prices[0]):
        return "It keeps the first price: the loop never puts a lower one in its place."
    if same_number(result, prices[-1]):
        return "It gives the last price: set lowest only when the price is lower than lowest so far."
    return None


def _lowest(program, prices):
    result, printed = program.capture("cheapest", list(prices))
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if number and same_number(result, min(prices), 6):
        return
    fail(f"{show_call('cheapest', (prices,))} returned {show(result)}; expected {show(min(prices))}.",
         _mistake(prices, result, printed))


@check("cheapest() gives the lowest price of the example's lists")
def example_lists(program):
    for prices in CASES[:2]:
        _lowest(program, prices)


@check("It works wherever the lowest price is, and for a list of one price")
def any_list(program):
    for prices in CASES[2:]:
        _lowest(program, prices)
