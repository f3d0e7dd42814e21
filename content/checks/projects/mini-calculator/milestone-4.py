# Mini Calculator, milestone 4: "Handle division by zero with a helpful message." Dividing 9 by 0 must
# neither crash nor show a result ("Result: 0", "9 / 0 = inf"): what it prints must speak of zero or
# of dividing. A result is recognised by where a number stands: after "=", or after the words the
# program puts before a result of its own (its line for 9 / 4). The other sums must still work,
# with 0 among the numbers too.

import re

from kelvara_checklib import check, fail, numbers, same_number, typed, words

INPUT = "7.5\n2.5\n*\n"
ZERO = ("9", "0", "/")

# A number as a reader sees one, and the values Python prints for a division that has none.
NUMBER = re.compile(r"(?<![\w.])-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?|(?<![\w.])-?\.\d+|\b(?:inf|nan|none|infinity)\b",
                    re.I)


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


def answered(program, answers):
    """The run that types `answers`: the two numbers and the operation. Fails when the program stops
    with an error or does not ask for all three."""
    run = program.run(*answers, crash_ok=True)
    if run.error is not None:
        fail(f"When the check typed {typed(answers)}, your program stopped with {run.crash_sentence()}:\n"
             f"{run.shown}",
             "Before dividing, check whether the second number is 0 and print a message instead."
             if run.error_name == "ZeroDivisionError" else None)
    if run.reads < 3:
        fail(f"When the check typed {typed(answers)}, your program read {run.reads} of them; expected it to ask "
             f"for the first number, the second number and the operation:\n{run.shown}")
    return run


def template(text):
    """A line as its wording, the numbers left out: "Result: 2.25" gives "result: #"."""
    return " ".join(NUMBER.sub("#", text).lower().split())


def result_prefix(program):
    """The words the program puts before a result, from its answer to 9 / 4: "result:", or "" when
    the result stands alone on its line; None when 2.25 is not found."""
    run = program.run("9", "4", "/", crash_ok=True)
    for line in after_answers(run).splitlines():
        for match in NUMBER.finditer(line):
            if numbers(match.group()) and same_number(numbers(match.group())[0], 2.25):
                return template(line[: match.start()])
    return None


def shown_result(text, prefix):
    """The line of `text` where a number stands as a result, or None."""
    for line in text.splitlines():
        for match in NUMBER.finditer(line):
            before = template(line[: match.start()])
            if before.endswith("=") or (prefix and before.endswith(prefix)) or (
                    prefix == "" and template(line) == "#"):
                return line.strip()
    return None


def message_lines(text, ordinary):
    """The lines of `text` that the program does not print for an ordinary division."""
    usual = {template(line) for line in ordinary.splitlines()}
    return [line for line in text.splitlines() if line.strip() and template(line) not in usual]


@check("Dividing by 0 prints a helpful message and no result")
def divide_by_zero(program):
    run = answered(program, ZERO)
    printed = after_answers(run)
    said = words(printed)
    if not any(word in ("zero", "0") or word.startswith("divi") for word in said):
        fail(f"When the check typed {typed(ZERO)}, your program printed:\n{run.shown}\n"
             "Expected a message that says you cannot divide by zero.",
             "Say what went wrong, such as \"You can't divide by zero.\"" if printed.strip() else
             "Nothing was printed after the operation: print a message when the second number is 0.")
    line = shown_result(printed, result_prefix(program))
    if line is not None:
        fail(f"When the check typed {typed(ZERO)}, your program printed:\n{run.shown}\n"
             f"The line {line!r} shows a result, but 9 / 0 has none.",
             "Print only the message for a division by zero, not a result such as 0.")


@check("The other sums still work, with 0 in them too")
def other_sums(program):
    zero = program.run(*ZERO, crash_ok=True)
    ordinary = program.run("9", "4", "/", crash_ok=True)
    message = {template(line) for line in message_lines(after_answers(zero), after_answers(ordinary))} \
        if zero.error is None else set()
    for a, b, sign, right in (("9", "4", "/", 2.25), ("7.5", "0", "-", 7.5), ("9", "0", "*", 0),
                              ("0", "4", "/", 0), ("7.5", "0", "+", 7.5)):
        answers = (a, b, sign)
        run = answered(program, answers)
        printed = after_answers(run)
        said = [line.strip() for line in printed.splitlines() if template(line) in message]
        if said:
            fail(f"When the check typed {typed(answers)}, your program printed:\n{run.shown}\n"
                 f"Expected the result, {right:g}, without the message for dividing by zero.",
                 "Only a division by 0 needs the message: check that the operation is / and that the "
                 "second number is 0.")
        if not any(same_number(n, right) for n in numbers(printed)):
            fail(f"When the check typed {typed(answers)}, your program printed:\n{run.shown}\n"
                 f"Expected the result, {right:g}.")
