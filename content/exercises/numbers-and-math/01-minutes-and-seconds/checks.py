# Minutes and seconds: for a whole number of seconds, the whole minutes and the seconds left over, the
# minutes first. The two numbers are read from the output as they come, after the typed number.

from kelvara_checklib import check, fail, numbers

CASES = ((130, 2, 10), (59, 0, 59), (3600, 60, 0), (61, 1, 1), (0, 0, 0), (7265, 121, 5))


def _pairs(found):
    return list(zip(found, found[1:]))


@check("Prints the whole minutes and then the seconds left over")
def minutes(program):
    for seconds, whole, rest in CASES:
        run = program.run(str(seconds))
        found = numbers(run.printed)
        if (whole, rest) in _pairs(found) or [whole, rest] == found:
            continue
        mistake = None
        if any(isinstance(n, float) and not n.is_integer() for n in found):
            mistake = "/ gives a number with decimals: // divides and drops what is left over."
        elif (rest, whole) in _pairs(found):
            mistake = "The minutes come first, then the seconds left over."
        elif any(n == round(seconds / 60) for n in found) and round(seconds / 60) != whole:
            mistake = "round() can round up: // always rounds down to the whole minutes."
        elif any(n == seconds - whole for n in found) and rest != seconds - whole:
            mistake = "The seconds left over are what % 60 gives: seconds % 60."
        fail(f"When the check typed {seconds}, your program showed:\n{run.shown}\n"
             f"Expected {whole} minutes and {rest} seconds.", mistake)
