# Guess the number: "too high" / "too low" after each wrong guess, in order; at 42, "Correct" with the
# number of guesses (the last number after the word Correct), and no more questions. The exercise asks
# for while True: with break.

import ast

from kelvara_checklib import check, fail, numbers, says

SECRET = 42


def _hints(printed):
    found = []
    for row in printed.lower().splitlines():
        for word, kind in (("too high", "high"), ("too low", "low")):
            if says(row, word):
                found.append(kind)
    return found


def _play(program, guesses):
    run = program.run(*[str(g) for g in guesses], crash_ok=True)
    if run.error is not None and run.error_name != "EOFError":
        fail(f"When the check typed {run.typed}, your program stopped with an error: {run.crash_sentence()}.")
    return run


@check("Says too high or too low after each wrong guess")
def hints(program):
    for guesses in ([50, 30, 42], [10, 20, 41, 43, 42], [99, 42], [1, 42]):
        run = _play(program, guesses)
        wanted = ["high" if g > SECRET else "low" for g in guesses if g != SECRET]
        got = _hints(run.printed)
        if got == wanted:
            continue
        mistake = None
        if got == ["low" if kind == "high" else "high" for kind in wanted]:
            mistake = "The hints are swapped: a guess larger than 42 is too high."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected, in order: {', '.join('too ' + kind for kind in wanted)}.", mistake)


@check("Stops at the right guess and says Correct with the number of guesses")
def correct(program):
    for guesses in ([42], [50, 30, 42], [50, 30, 42, 7], [60, 50, 45, 44, 43, 42]):
        run = _play(program, guesses)
        turns = guesses.index(SECRET) + 1
        if run.error_name == "EOFError" or run.reads > turns:
            fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
                 f"It asked again after the right guess; expected it to stop there.",
                 "break right after printing Correct leaves the loop.")
        tail = run.printed.lower().rsplit("correct", 1)
        found = numbers(tail[1]) if len(tail) == 2 else []
        if found[:1] == [turns]:
            continue
        mistake = None
        if len(tail) < 2:
            mistake = "Print the word Correct when the guess is right."
        elif found[:1] == [turns - 1]:
            mistake = "Count the right guess too: add 1 to the counter for every guess, before the if."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected Correct and {turns}, the number of guesses.", mistake)


@check("Uses while True: with break")
def while_true(program):
    loops = [node for node in ast.walk(program.tree) if isinstance(node, ast.While)
             and isinstance(node.test, ast.Constant) and node.test.value]
    if not loops:
        fail("Your program has no while True: loop: the exercise asks for one that stops with break.",
             "Write while True: and leave the loop with break when the guess is right.")
    if not any(isinstance(node, ast.Break) for loop in loops for node in ast.walk(loop)):
        fail("Your while True: loop has no break: the exercise asks you to stop it with break at the right guess.")
