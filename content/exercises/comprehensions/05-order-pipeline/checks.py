# Stretch, with generators: parse_orders(lines) yields (name, amount) for each line "name,amount" (amount a
# float; blank lines and lines starting with # skipped; spaces around name and amount ignored);
# large_orders(orders, minimum) yields the orders of at least minimum; total(orders) returns the sum of
# their amounts. The first two are generator functions, as the task says in so many words, and take one
# line or order at a time: the checks give them a source that counts what was taken from it.

import inspect

from kelvara_checklib import check, fail, same_number, show, show_call

LINES = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "  Lin , 7.25 ", "Bob,10\n", "   ", "Ivy,0.5"]
ORDERS = [("Ada", 12.5), ("Sam", 3.0), ("Lin", 7.25), ("Bob", 10.0), ("Ivy", 0.5)]


class _Counted:
    """Lines or orders handed out one at a time, once, as a generator or a file hands them out, counting
    how many were taken."""

    def __init__(self, items):
        self._items = iter(list(items))
        self.taken = 0

    def __iter__(self):
        return self

    def __next__(self):
        item = next(self._items)
        self.taken += 1
        return item


def _orders(found):
    """The orders as (name, amount) tuples, or None when they are not pairs."""
    try:
        return [tuple(order) for order in found if len(order) == 2] if all(
            isinstance(order, (tuple, list)) for order in found) else None
    except TypeError:
        return None


def _same(found, expected):
    return found is not None and len(found) == len(expected) and all(
        name == want_name and not isinstance(amount, (str, bool)) and isinstance(amount, (int, float))
        and same_number(amount, want_amount, 6)
        for (name, amount), (want_name, want_amount) in zip(found, expected))


@check("parse_orders() and large_orders() are generator functions, with yield")
def generators(program):
    for name in ("parse_orders", "large_orders"):
        if not inspect.isgeneratorfunction(program.function(name)):
            fail(f"{name}() is not a generator function: it has no yield.",
                 "Hand out each order with yield, in place of collecting them in a list and returning it.")


def _parsed(program, lines):
    result = program.call("parse_orders", list(lines))
    return program.call(list, result, shown="list(" + show_call("parse_orders", (lines,)) + ")")


@check("parse_orders() yields (name, amount) for each order line, and skips blank lines and # notes")
def parses(program):
    for lines, expected in ((LINES, ORDERS), (["Zoe,1"], [("Zoe", 1.0)]), (["", "# nothing"], [])):
        got = _parsed(program, lines)
        found = _orders(got)
        if _same(found, expected):
            continue
        mistake = None
        if found and any(isinstance(amount, str) for name, amount in found):
            mistake = "The amounts are text: turn each into a number with float()."
        elif found and any(name != name.strip() for name, amount in found if isinstance(name, str)):
            mistake = "A name keeps the spaces around it: strip() it."
        elif found and any(isinstance(name, str) and name.startswith("#") for name, amount in found):
            mistake = "A line that starts with # is a note, not an order: skip it."
        elif found is None and got:
            mistake = "Yield each order as a pair, a tuple (name, amount)."
        fail(f"list(parse_orders({show(lines)})) gave {show(got)}; expected {show(expected)}.", mistake)


@check("parse_orders() takes one line at a time: it yields the first order before it reads the next line")
def one_at_a_time(program):
    source = _Counted(["Ada,12.50"] + ["Sam,%d" % number for number in range(1, 200)])
    orders = program.call("parse_orders", source, shown="parse_orders(a long file)")
    first = program.call(next, orders, shown="next(parse_orders(a long file))")
    if source.taken > 1:
        fail(f"To yield its first order, parse_orders() read {source.taken} of the 200 lines; expected it to read "
             "only the first.",
             "Go through lines with a for loop and yield each order as soon as you have it, without making a list "
             "of the lines, or of the orders, first.")
    if _orders([first]) != [("Ada", 12.5)]:
        fail(f"The first order parse_orders() yielded was {show(first)}; expected ('Ada', 12.5).")


@check("large_orders() yields the orders of at least minimum, one at a time")
def large(program):
    for minimum in (10, 7.25, 100, 0):
        source = _Counted(ORDERS)
        result = program.call("large_orders", source, minimum, shown=f"large_orders(orders, {minimum})")
        got = program.call(list, result, shown=f"list(large_orders(orders, {minimum}))")
        expected = [order for order in ORDERS if order[1] >= minimum]
        found = _orders(got)
        if not _same(found, expected):
            mistake = None
            if found is not None and found == [order for order in ORDERS if order[1] > minimum]:
                mistake = "An order of exactly minimum counts too: compare with >=."
            fail(f"With the orders {show(ORDERS)}, list(large_orders(orders, {minimum})) gave {show(got)}; "
                 f"expected {show(expected)}.", mistake)
    source = _Counted(ORDERS)
    result = program.call("large_orders", source, 10, shown="large_orders(orders, 10)")
    program.call(next, result, shown="next(large_orders(orders, 10))")
    if source.taken > 1:
        fail(f"To yield its first order, ('Ada', 12.5), large_orders() took {source.taken} orders; expected it to "
             "take only that one.",
             "Go through orders with a for loop and yield each large one as soon as you meet it.")


@check("total() adds up the amounts of any orders, 0 for none")
def adds_up(program):
    for orders, shown, expected in ((ORDERS, "the five orders", 33.25), ([], "[]", 0),
                                    (ORDERS[3:4], "[('Bob', 10.0)]", 10)):
        result = program.call("total", list(orders), shown=f"total({shown})")
        if not (isinstance(result, (int, float)) and not isinstance(result, bool) and same_number(result, expected, 6)):
            fail(f"total({shown}) returned {show(result)}; expected {expected:g}.",
                 "Add up the second item of each order: sum(amount for name, amount in orders)." if result is None
                 or isinstance(result, (list, tuple)) else None)
    result = program.call("total", _Counted(ORDERS), shown="total(orders handed out one at a time)")
    if not (isinstance(result, (int, float)) and same_number(result, 33.25, 6)):
        fail(f"Given the orders one at a time, as a generator hands them out, total() returned {show(result)}; "
             "expected 33.25.",
             "A generator can be gone through only once: go through orders a single time.")
    lines = LINES
    chained = program.call("total", program.call("large_orders", program.call("parse_orders", list(lines)), 5,
                                                 shown="large_orders(parse_orders(lines), 5)"),
                           shown="total(large_orders(parse_orders(lines), 5))")
    if not (isinstance(chained, (int, float)) and same_number(chained, 29.75, 6)):
        fail(f"total(large_orders(parse_orders(lines), 5)) returned {show(chained)} for the lines {show(lines)}; "
             "expected 29.75.")
