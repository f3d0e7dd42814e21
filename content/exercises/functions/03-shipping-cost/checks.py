# Complete the code: shipping_cost(weight, express=False) returns 5 + 2 * weight, and twice that when
# express is True. The default value of express is given in the starter: a call with the weight alone
# must work.

from kelvara_checklib import check, fail, has_number, same_number, show, show_call


def _mistake(weight, express, result, printed):
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    normal = 5 + 2 * weight
    right = normal * 2 if express else normal
    if result is None and has_number(printed, right):
        return "It prints the cost instead of returning it: use return."
    if result is None:
        return ("It returns nothing for this call: make sure every way through the function ends with "
                "return and the cost.")
    if isinstance(result, str):
        return "Return the number itself, not text."
    if not number:
        return None
    if express and same_number(result, normal):
        return ("It ignores express: when express is True, the cost is twice the normal cost (and cost * 2 "
                "on its own changes nothing: keep it, cost = cost * 2).")
    if not express and same_number(result, normal * 2):
        return ("It doubles the cost though express is False: double it only when express is True (the "
                "default, express=False, is not True).")
    if express and same_number(result, 10 + 2 * weight):
        return "It doubles only the 5, or adds 5: double the whole cost, 5 plus 2 for every kilogram."
    if express and same_number(result, 5 + 4 * weight):
        return "It doubles only the 2 per kilogram: double the whole cost, the 5 included."
    if same_number(result, 5 + 2 * int(weight) if not express else (5 + 2 * int(weight)) * 2):
        return "It drops the decimals of the weight: 0.5 kilograms costs 1 for its weight."
    if same_number(result, 2 * weight):
        return "It forgets the 5 that every parcel costs."
    return None


def _costs(program, weight, express=None, keyword=False):
    if express is None:
        args, kwargs, want_express = (weight,), {}, False
    elif keyword:
        args, kwargs, want_express = (weight,), {"express": express}, express
    else:
        args, kwargs, want_express = (weight, express), {}, express
    result, printed = program.capture("shipping_cost", *args, **kwargs)
    right = (5 + 2 * weight) * (2 if want_express else 1)
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if number and same_number(result, right, 6):
        return
    fail(f"{show_call('shipping_cost', args, kwargs)} returned {show(result)}; expected {right:g}.",
         _mistake(weight, want_express, result, printed))


@check("Without express: shipping_cost(3) gives 11")
def normal(program):
    for weight in (3, 0.5, 10, 0):
        _costs(program, weight)


@check("With express=False given: shipping_cost(3, False) gives 11")
def express_false(program):
    _costs(program, 3, False)
    _costs(program, 2.5, False, keyword=True)


@check("With express=True: twice the cost, shipping_cost(3, True) gives 22")
def express_true(program):
    for weight, keyword in ((3, False), (0.5, True), (10, False), (1.25, True)):
        _costs(program, weight, True, keyword)
