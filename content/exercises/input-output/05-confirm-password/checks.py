# Confirm a password: "Passwords match" and the password's length when the two answers are the same,
# "Passwords differ" when they are not (case counts).

from kelvara_checklib import check, fail, has_number, says


def _run(program, first, second):
    run = program.run(first, second, crash_ok=True)
    if run.error_name == "EOFError":
        fail(f"When the check typed {run.typed}, your program asked more than twice:\n{run.shown}",
             "Ask for the password exactly twice.")
    if run.error is not None:
        fail(f"When the check typed {run.typed}, your program stopped with an error: {run.crash_sentence()}.")
    return run


@check("Says Passwords match when the two answers are the same")
def match(program):
    for password in ("sunflower7", "a b", "X"):
        run = _run(program, password, password)
        if says(run.printed, "passwords match") and not says(run.printed, "passwords differ"):
            continue
        mistake = None
        if says(run.printed, "passwords differ"):
            mistake = "The two answers are the same here: check that the if compares them with ==."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected Passwords match.",
             mistake)


@check("Says Passwords differ when they are not the same, capital letters included")
def differ(program):
    for first, second in (("abc123", "abc124"), ("Secret", "secret"), ("moon", "moonlight")):
        run = _run(program, first, second)
        if says(run.printed, "passwords differ") and not says(run.printed, "passwords match"):
            continue
        mistake = None
        if first.lower() == second.lower() and says(run.printed, "passwords match"):
            mistake = "Secret and secret are not the same password: compare the answers as they were typed."
        elif says(run.printed, "passwords match"):
            mistake = "Compare the two answers with ==, and print Passwords differ in the else: part."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected Passwords differ.",
             mistake)


@check("Tells how many characters a matching password has")
def length(program):
    for password in ("sunflower7", "a b", "X"):
        run = _run(program, password, password)
        after = run.printed.lower().split("passwords match", 1)[-1]
        if has_number(after, len(password)):
            continue
        mistake = None
        if has_number(after, 2 * len(password)):
            mistake = "That counts both answers: len() of one of them is the password's length."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected it to say, after Passwords match, that the password has {len(password)} characters.", mistake)
