# Warm-up: to_fahrenheit(celsius) returns, not prints, celsius * 9 / 5 + 32.
#
# Only the function is judged: what the program prints around it is the learner's choice.

from kelvara_checklib import check, fail, has_number, same_number, show, show_call

CASES = (100, 0, 37.5, -40, -10, 21.5)


def _mistake(celsius, result, printed):
    """The common mistake behind a wrong answer for `celsius`, when the check recognises it."""
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    right = celsius * 9 / 5 + 32
    if result is None and has_number(printed, right):
        return "It prints the temperature instead of returning it: end the function with return."
    if result is None:
        return "A function without return gives back None: return the temperature you work out."
    if isinstance(result, str):
        return "Return the number itself, not text: leave out str() and the quotes."
    if not number:
        return None
    if same_number(result, celsius * 9 / 5):
        return "It forgets to add 32 after multiplying by 9 and dividing by 5."
    if same_number(result, (celsius + 32) * 9 / 5):
        return "It adds 32 first: multiply by 9 and divide by 5 before you add 32, as in celsius * 9 / 5 + 32."
    if same_number(result, celsius * 5 / 9 + 32):
        return "It divides by 9 and multiplies by 5: it is 9 / 5, not 5 / 9."
    if same_number(result, (celsius - 32) * 5 / 9):
        return "That is the other way round, from Fahrenheit to Celsius: multiply by 9, divide by 5, add 32."
    if same_number(result, 212) and celsius != 100:
        return "It gives 212, the answer for 100, whatever the temperature: work it out from celsius."
    if same_number(result, celsius * 9 // 5 + 32):
        return "// drops the decimals: divide with / instead."
    if same_number(result, right, 0):
        return "It rounds the answer: return it exactly as the sum gives it."
    return None


def _converts(program, celsius):
    result, printed = program.capture("to_fahrenheit", celsius)
    right = celsius * 9 / 5 + 32
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if number and same_number(result, right, 6):
        return
    fail(f"{show_call('to_fahrenheit', (celsius,))} returned {show(result)}; expected {right:g}.",
         _mistake(celsius, result, printed))


@check("Returns, not prints, the temperature: to_fahrenheit(100) gives 212")
def boiling(program):
    _converts(program, 100)


@check("Works for any temperature: freezing, decimals and below zero")
def any_temperature(program):
    for celsius in CASES[1:]:
        _converts(program, celsius)
