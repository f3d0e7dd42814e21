# Even or Odd?: is_even(number) returns True for even numbers and False for odd ones. Its own tests
# try 0, 7 and -4; these try more numbers, negative odd ones among them, so that answers fitted to
# those three fail, and ask for True and False themselves rather than text or 1 and 0.

from kelvara_checklib import check, fail, show

NUMBERS = (1, 2, 10, 15, -3, -10, 1000, 12345)


def answer(program, number):
    result, printed = program.capture("is_even", number)
    if result is None and printed.strip():
        fail("is_even(%d) printed %s and returned None." % (number, show(printed.strip())),
             "Return the answer instead of printing it: return number % 2 == 0.")
    return result


@check("Works for other numbers, negative ones too")
def other_numbers(program):
    for number in NUMBERS:
        result = answer(program, number)
        expected = number % 2 == 0
        if isinstance(result, int) and result == expected:  # 1 and 0: the next check
            continue
        mistake = None
        if result is None:
            mistake = ("Nothing is returned for %s numbers: every way through the function needs a return."
                       % ("even" if expected else "odd"))
        elif isinstance(result, bool) and result == (not expected):
            mistake = ("True and False are the wrong way round here: an even number has remainder 0."
                       if all(program.call("is_even", n) == (n % 2 == 1) for n in NUMBERS)
                       else "Test the remainder after dividing by 2: number % 2 == 0 for every number.")
        elif isinstance(result, str):
            mistake = "Return True or False themselves, not text."
        fail("is_even(%d) returned %s; expected %s." % (number, show(result), expected), mistake)


@check("Answers True or False, not text or a number")
def true_or_false(program):
    for number in (12, 13):
        result = answer(program, number)
        expected = number % 2 == 0
        if result is expected:
            continue
        if isinstance(result, str):
            mistake = "Text such as %s is not True or False: return True or False, without quotes." % show(result)
        elif isinstance(result, int) and not isinstance(result, bool):
            mistake = ("1 and 0 are numbers: return True or False, which a comparison such as "
                       "number % 2 == 0 gives.")
        elif result is None:
            mistake = "Nothing is returned for this number: every way through the function needs a return."
        else:
            mistake = None
        fail("is_even(%d) returned %s; expected %s." % (number, show(result), expected), mistake)
