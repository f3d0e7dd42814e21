# Fix the adding machine: input() gives text, so a + b glues it; mended, the program adds the two
# numbers, decimal ones too, and prints Sum: and the sum.

from kelvara_checklib import check, fail, has_number

CASES = (("3", "4", 7), ("2.5", "4", 6.5), ("10", "32", 42), ("-1.5", "1.5", 0), ("0.1", "0.25", 0.35))


@check("Prints the sum of the two numbers typed")
def adds(program):
    for first, second, total in CASES:
        run = program.run(first, second)
        shown = run.printed.split("Second number:")[-1]
        if has_number(shown, total):
            continue
        mistake = None
        glued = first + second
        if glued in run.printed.replace(" ", ""):
            mistake = "input() gives back text, and + glues texts: turn each answer into a number first."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected the sum, {total}.",
             mistake)


@check("Adds decimal numbers too")
def decimals(program):
    run = program.run("2.5", "4", crash_ok=True)
    if run.error_name == "ValueError":
        fail(f"When the check typed {run.typed}, your program stopped with an error: {run.crash_sentence()}.",
             "int() takes only whole numbers: float() takes decimal ones too.")
    if run.error is not None:
        fail(f"When the check typed {run.typed}, your program stopped with an error: {run.crash_sentence()}.")
    if not has_number(run.printed.split("Second number:")[-1], 6.5):
        mistake = None
        if has_number(run.printed, 6) or has_number(run.printed, 7):
            mistake = "It drops the decimals: use float() rather than int()."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected the sum, 6.5.", mistake)
