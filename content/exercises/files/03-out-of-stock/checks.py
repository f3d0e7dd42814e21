# Complete the code, with an error of the program's own: sell(stock, item, amount) takes amount of item
# out of the dictionary stock and returns how many are left; with fewer than amount in stock (none when
# the item is not in the dictionary) it raises the program's OutOfStockError, with a message that names
# the item, and leaves the stock as it was.

from kelvara_checklib import LearnerCrash, check, fail, show


def _error_class(program):
    made = program.function("OutOfStockError", "Your program no longer defines OutOfStockError: keep the "
                            "class OutOfStockError(Exception): that the exercise starts with.")
    if not (isinstance(made, type) and issubclass(made, Exception)):
        fail("OutOfStockError is no longer a kind of error: keep class OutOfStockError(Exception): as the "
             "exercise gives it.")
    return made


def _sell(program, stock, item, amount, caught):
    """Calls sell() on `stock` (changed in place): (what it returned, what it printed, the error it raised
    if that is a `caught`, else None, and the call as a sentence shows it). Another error is the learner's
    own, shown with its traceback."""
    call = "sell(%s, %s, %s)" % (show(stock), show(item), show(amount))
    try:
        result, printed = program.capture("sell", stock, item, amount, shown=call)
    except LearnerCrash as crash:
        if isinstance(crash.error, caught):
            return None, "", crash.error, call
        raise
    return result, printed, None, call


@check("sell() takes the amount out of the stock and returns how many are left")
def sells(program):
    for start, item, amount, left in (({"apples": 5, "pears": 2}, "apples", 3, 2),
                                      ({"tea": 10, "milk": 4}, "milk", 1, 3),
                                      ({"pens": 7}, "pens", 7, 0)):
        stock = dict(start)
        result, printed, error, call = _sell(program, stock, item, amount, _error_class(program))
        if error is not None:
            fail(f"{call} raised OutOfStockError: {error}; expected it to sell them and return {left}.",
                 "Selling exactly what is left is allowed: raise only when the stock has fewer than amount."
                 if left == 0 else None)
        expected = dict(start)
        expected[item] = left
        if stock != expected:
            fail(f"After {call}, the stock is {show(stock)}; expected {show(expected)}.",
                 "Take the amount out of the dictionary itself: stock[item] = stock[item] - amount."
                 if stock == start else None)
        if result != left or isinstance(result, bool):
            fail(f"{call} returned {show(result)}; expected {left}, how many are left.",
                 "Return how many are left after the sale: return stock[item]." if result is None else None)


def _refused(program, start, item, amount):
    stock = dict(start)
    made = _error_class(program)
    result, printed, error, call = _sell(program, stock, item, amount, Exception)
    if error is None:
        fail(f"{call} returned {show(result)} without raising an error; expected an OutOfStockError.",
             "It prints a message instead of raising the error: raise OutOfStockError(\"...\")."
             if printed.strip() else
             "Before you sell, compare what the stock has with amount, and raise OutOfStockError when it "
             "has fewer.")
    if not isinstance(error, made):
        mistake = "Raise the program's own error: raise OutOfStockError(\"...\")."
        if isinstance(error, KeyError):
            mistake = ("stock[item] raises a KeyError for an item that is not in the stock: stock.get(item, 0) "
                       "gives 0 for it instead.")
        fail(f"{call} raised {type(error).__name__}: {error}; expected an OutOfStockError.", mistake)
    if stock != start:
        fail(f"After {call} raised its error, the stock was {show(stock)}; expected it unchanged, "
             f"{show(start)}.",
             "Check the amount first, and take it out of the stock only when there are enough.")
    return error, call


@check("Raises OutOfStockError and leaves the stock as it was when there are too few")
def too_few(program):
    for start, item, amount in (({"apples": 5, "pears": 2}, "pears", 4), ({"pens": 7}, "pens", 8)):
        _refused(program, start, item, amount)


@check("Raises OutOfStockError for an item that is not in the stock")
def unknown_item(program):
    _refused(program, {"apples": 5, "pears": 2}, "plums", 1)


@check("The error's message names the item")
def names_item(program):
    for start, item, amount in (({"apples": 5, "pears": 2}, "pears", 4), ({"tea": 1}, "coffee", 2)):
        error, call = _refused(program, start, item, amount)
        if item not in str(error):
            fail(f"{call} raised OutOfStockError with the message {show(str(error))}; expected it to name "
                 f"the item, {item}.",
                 "Put the item in the message: raise OutOfStockError(\"not enough \" + item).")
