# Testing and Debugging: is_adult(age) returns True for 18 or older and False under 18, and the program
# tests it with at least three assert checks, one of them for exactly 18.
#
# The tests are judged by what they do, not by how they are written: the program runs with a right
# is_adult() in place of its own (its asserts must pass and try at least three ages), then with wrong
# ones, each of which an assert must stop with an AssertionError. So asserts in a loop, in a test
# function that the program calls, assert(...) or assert x == True all count. The call with "18" that
# the task has the learner read and remove is no check's business: left in, it ends the check run with
# its error, which Kelvara reports.

from kelvara_checklib import check, fail, show, show_call

RIGHT = "_checked_ages = []\n\ndef is_adult(age):\n    _checked_ages.append(age)\n    return age >= 18\n"
# What each wrong version gets wrong, and the assert that catches it.
AT_18 = ("def is_adult(age):\n    return age > 18\n", "returns age > 18, so it says False for exactly 18",
         "Add an assert for exactly 18: assert is_adult(18) is True.")
WRONG = (
    ("def is_adult(age):\n    return True\n", "always says True, even for a child of 5",
     "Add an assert for an age under 18, such as assert is_adult(17) is False."),
    ("def is_adult(age):\n    return False\n", "always says False, even for someone of 40",
     "Add an assert for an adult, such as assert is_adult(40) is True."),
)


@check("is_adult(age) gives True from 18 up and False under 18")
def answers(program):
    for age, expected in ((18, True), (17, False), (40, True), (0, False), (19, True), (5, False)):
        result, printed = program.capture("is_adult", age)
        if result is expected:
            continue
        call = show_call("is_adult", (age,))
        mistake = None
        if result is None and printed.strip():
            mistake = "It prints its answer instead of returning it: use return."
        elif result is None:
            mistake = "It returns nothing for this age: return False when the age is under 18."
        elif isinstance(result, str):
            mistake = "Return True or False themselves, without quotes."
        elif age == 18:
            mistake = "18 counts as an adult: compare with age >= 18, not age > 18."
        fail(f"{call} returned {show(result)}; expected {expected}.", mistake)


def _tests_cannot_run(program):
    if program.error_name not in (None, "AssertionError"):
        fail(f"Your program ends with a {program.error_name}, so the check cannot run your asserts.",
             "If a call like is_adult(\"18\") is still in your program, remove it once you have read its "
             "traceback.")


def _caught(program, wrong):
    """Whether the program's asserts stop it when `wrong` stands in for its is_adult()."""
    run = program.run(replace={"is_adult": wrong}, crash_ok=True)
    return run.error_name == "AssertionError"


@check("Your asserts test at least three ages, and they pass for a right is_adult()")
def three_checks(program):
    program.function("is_adult")
    _tests_cannot_run(program)
    if not program.uses("Assert"):
        fail("Your program has no assert: the task asks for at least three assert checks.",
             "Write each check as assert followed by a condition: assert is_adult(18) is True.")
    run = program.run(replace={"is_adult": RIGHT}, crash_ok=True)
    ages = run.names.get("_checked_ages")
    ages = ages if isinstance(ages, list) else []
    if run.error_name == "AssertionError":
        line = " (the assert on line %d)" % run.error_line if run.error_line else ""
        fail("With an is_adult() that answers rightly, True from 18 up and False under 18, one of your asserts "
             f"failed{line}.",
             "That assert expects another answer than the task's: check what it compares with.")
    tried = sorted({age for age in ages if isinstance(age, (int, float)) and not isinstance(age, bool)})
    if len(tried) < 3:
        fail("Your program tries is_adult() with %s; the task asks for at least three assert checks." % (
            "no age at all" if not tried else "only " + " and ".join(show(age) for age in tried)),
             "It looks like your asserts never run: if they are inside a function, call that function."
             if not tried else "Add asserts for more ages, young and old.")
    for wrong, fault, mistake in WRONG:
        if not _caught(program, wrong):
            fail(f"The check put in an is_adult() that {fault}, and your program ran to the end without an "
                 "AssertionError: your asserts did not notice.", mistake)


@check("One of your asserts checks exactly 18")
def checks_eighteen(program):
    program.function("is_adult")
    _tests_cannot_run(program)
    wrong, fault, mistake = AT_18
    if not _caught(program, wrong):
        fail(f"The check put in an is_adult() that {fault}, and your program ran to the end without an "
             "AssertionError: none of your asserts checks exactly 18.", mistake)
