# Mini Calculator, milestone 2: "Ask which operation they want to use." The starter names the
# operations (+, -, * and /) and asks for the operation after the two numbers. The checks type an
# operation that differs from INPUT's, so that a program that sets the operation itself is caught.

from kelvara_checklib import check, fail, plain, typed

INPUT = "7.5\n2.5\n*\n"
ANSWERS = ("7.5", "2.5", "-")


def echoes(run):
    """Where each answer the program read shows in its console: [(start, end)], the end after the
    answer's line break."""
    spans, place = [], 0
    for answer in run.answers[: run.reads]:
        found = run.transcript.find(answer + "\n", place)
        if found < 0:
            break
        place = found + len(answer) + 1
        spans.append((found, place))
    return spans


def after_answers(run):
    """What the program printed after reading its last answer."""
    spans = echoes(run)
    return run.transcript[spans[-1][1]:] if spans else run.transcript


def kept_texts(names):
    found = []
    for value in names.values():
        found.append(value)
        if isinstance(value, (list, tuple)):
            found += list(value)
        elif isinstance(value, dict):
            found += list(value.values())
    return [value.strip() for value in found if isinstance(value, str)]


@check("Asks which operation to use, after the two numbers")
def asks_operation(program):
    run = program.run(*ANSWERS, crash_ok=True)
    if run.error is not None and run.reads <= 3:
        fail(f"When the check typed {typed(ANSWERS)} (the first number, the second number, then the "
             f"operation), your program stopped with {run.crash_sentence()}:\n{run.shown}",
             "The operation is text such as - : keep the answer as input() gives it (no float() or int()), "
             "and ask for it after the two numbers.")
    if run.reads < 3:
        fail(f"When the check typed {typed(ANSWERS)}, your program read only {run.reads} answer"
             f"{'s' if run.reads != 1 else ''}; expected a third question, for the operation:\n{run.shown}",
             "After the two numbers, ask with input() which operation to use: +, -, * or /.")
    spans = echoes(run)
    if len(spans) >= 3 and not run.transcript[spans[1][1] : spans[2][0]].strip():
        fail(f"When the check typed {typed(ANSWERS)}, your program printed nothing that asks for the "
             f"operation before reading it:\n{run.shown}",
             "Put the question inside input(), such as input(\"Operation (+, -, * or /): \").")


@check("Keeps the operation the user typed")
def keeps_operation(program):
    runs = {sign: program.run("7.5", "2.5", sign, crash_ok=True) for sign in ("-", "/")}
    if runs["-"].error is not None:
        fail(f"When the check typed {typed(ANSWERS)}, your program stopped with {runs['-'].crash_sentence()}, "
             "so it could not keep the operation.")
    if all(sign in kept_texts(run.names) for sign, run in runs.items()):
        return
    # A program that keeps it inside a function shows it by what it does with it.
    outputs = {plain(after_answers(run)) for run in runs.values() if run.reads >= 3}
    if len(outputs) == 2:
        return
    run = runs["-"]
    mistake = "Keep the answer in a variable: operation = input(...)."
    if "" in kept_texts(run.names):
        mistake = ("A variable still holds \"\": the starter's line operation = \"\" must go, replaced by "
                   "your question.")
    elif any(callable(value) and getattr(value, "__name__", "") in ("strip", "lower") for value in run.names.values()):
        mistake = "A variable holds the method strip itself: add the brackets, input(...).strip()."
    elif any(sign in kept_texts(run.names) for sign in "+*/"):
        mistake = "The program sets the operation itself: keep what the user typed instead."
    fail(f"When the check typed {typed(ANSWERS)}, no variable of your program held the operation - "
         "afterwards.", mistake)
