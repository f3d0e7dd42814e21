# Warm-up for raise: check_age(age) returns age when it is from 0 to 130, both included, and raises a
# ValueError with a message (any message that is not empty) when it is below 0 or above 130.
#
# A ValueError of the program's own kind (class AgeError(ValueError)) is a ValueError too, and passes.

from kelvara_checklib import LearnerCrash, check, fail, show, show_call


def _outcome(program, age, raised=Exception):
    """(what check_age(age) returned, what it printed, the error it raised or None). An error that is
    not a `raised` is shown as the learner's own, with its traceback."""
    try:
        result, printed = program.capture("check_age", age)
    except LearnerCrash as crash:
        if isinstance(crash.error, raised):
            return None, "", crash.error
        raise
    return result, printed, None


@check("Returns the age when it is from 0 to 130: check_age(35) gives 35")
def keeps_good_ages(program):
    for age in (35, 0, 130, 1, 129, 18):
        result, printed, error = _outcome(program, age, ValueError)
        call = show_call("check_age", (age,))
        if error is not None:
            fail(f"{call} raised {type(error).__name__}: {error}; expected it to return {age}.",
                 f"{age} is a possible age: the task allows 0 and 130 themselves, so compare with < 0 and "
                 "> 130." if age in (0, 130) else None)
        if result != age or isinstance(result, bool):
            fail(f"{call} returned {show(result)}; expected {age}.",
                 "After the checks, return age itself." if result is None or isinstance(result, bool) else None)


def _refuses(program, age, side):
    result, printed, error = _outcome(program, age)
    call = show_call("check_age", (age,))
    if error is None:
        mistake = None
        if printed.strip():
            mistake = ("It prints a message, and the program goes on as if the age were fine: raise a ValueError "
                       "instead, as in raise ValueError(\"...\").")
        elif isinstance(result, str):
            mistake = "It returns the message: raise it instead, raise ValueError(message)."
        elif result is False or result is None:
            mistake = "It returns %s: raise a ValueError instead, which the caller cannot miss." % show(result)
        elif result == age:
            mistake = f"{age} is {side} the allowed range, so the function must raise a ValueError."
        fail(f"{call} returned {show(result)} without raising an error; expected a ValueError.", mistake)
    if not isinstance(error, ValueError):
        fail(f"{call} raised {type(error).__name__}: {error}; expected a ValueError.",
             "Raise the kind of error the task names: raise ValueError(\"...\")."
             if type(error).__name__ != "NameError" else None)
    return error


@check("Raises a ValueError for an age below 0")
def below_zero(program):
    for age in (-1, -40):
        _refuses(program, age, "below")


@check("Raises a ValueError for an age above 130")
def above_130(program):
    for age in (131, 500):
        _refuses(program, age, "above")


@check("The ValueError has a message that says what is wrong")
def has_message(program):
    for age in (-1, 131):
        error = _refuses(program, age, "outside")
        if not str(error).strip():
            fail(f"{show_call('check_age', (age,))} raised a ValueError without a message.",
                 "Put a message in the brackets: raise ValueError(\"an age goes from 0 to 130\").")
