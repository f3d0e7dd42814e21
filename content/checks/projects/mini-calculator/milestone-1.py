# Mini Calculator, milestone 1: "Ask the user for two numbers." The starter asks for the first number,
# then the second, each turned into a number with float(); the operation comes third, in milestone 2.
# The checks type decimals, so that int() (which refuses "7.5") is caught here and not three
# milestones later. They never need the starter's variable names: the numbers are looked for among
# all the values the program keeps.

import numbers

from kelvara_checklib import check, fail, has_number, same_number, typed

INPUT = "7.5\n2.5\n*\n"
ANSWERS = ("7.5", "2.5", "*")

INT_MISTAKE = "int() only takes whole numbers: use float() so that decimals such as 7.5 work too."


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


def shown_before(run, index):
    """What the program printed before reading answer `index`, since the answer before it (for the
    first one, without the starter's welcome line)."""
    spans = echoes(run)
    if index >= len(spans):
        return ""
    start = spans[index - 1][1] if index else 0
    text = run.transcript[start : spans[index][0]]
    if index == 0:
        text = "\n".join(line for line in text.split("\n") if "welcome" not in line.lower())
    return text


def kept_values(names):
    """The values of the program's variables, with the items of its lists, tuples and dictionaries."""
    found = []
    for value in names.values():
        found.append(value)
        if isinstance(value, (list, tuple)):
            found += list(value)
        elif isinstance(value, dict):
            found += list(value.values())
    return found


def is_number(value):
    return isinstance(value, numbers.Number) and not isinstance(value, (bool, complex))


@check("Asks for the first number and then the second number")
def asks_two_numbers(program):
    run = program.run(*ANSWERS, crash_ok=True)
    if run.error is not None and run.reads <= 2:
        mistake = INT_MISTAKE if "int()" in str(run.error) else None
        if "unpack" in str(run.error):
            mistake = "Ask for each number with its own input(): the numbers are typed one a line."
        fail(f"When the check typed {typed(ANSWERS[:max(run.reads, 1)])}, your program stopped with "
             f"{run.crash_sentence()}:\n{run.shown}", mistake)
    if run.reads < 2:
        fail(f"When the check ran your program, it read {run.reads} answer{'s' if run.reads != 1 else ''}; "
             f"expected a question for the first number and then one for the second:\n{run.shown}",
             "Use input() twice: once for the first number and once for the second.")


@check("Each question tells the user what to type")
def questions_have_prompts(program):
    run = program.run(*ANSWERS, crash_ok=True)
    for index, which in enumerate(("first", "second")[: min(run.reads, 2)]):
        if not shown_before(run, index).strip():
            fail(f"When the check typed {typed(ANSWERS[:2])}, your program printed nothing that asks for the "
                 f"{which} number before reading it:\n{run.shown}",
                 "Put the question inside input(), such as input(\"First number: \").")


@check("Turns both answers into numbers, decimals too")
def turns_answers_into_numbers(program):
    run = program.run(*ANSWERS, crash_ok=True)
    if run.error is not None and run.reads <= 2:
        fail(f"When the check typed {typed(ANSWERS[:2])}, your program stopped with {run.crash_sentence()}.",
             INT_MISTAKE if "int()" in str(run.error) else None)
    values = kept_values(run.names)
    missing = [text for text in ANSWERS[:2]
               if not any(is_number(value) and same_number(value, float(text), 6) for value in values)]
    if not missing:
        return
    # A program may keep the answers as text and turn them into numbers where it works with them.
    sum_run = program.run("7.5", "2.5", "+", crash_ok=True)
    spans = echoes(sum_run)
    if sum_run.error is None and len(spans) == 3 and has_number(sum_run.transcript[spans[-1][1]:], 10):
        return
    as_text = [text for text in missing if any(isinstance(value, str) and value.strip() == text for value in values)]
    if as_text:
        fail(f"When the check typed {typed(ANSWERS[:2])}, your program kept {typed(as_text)} as text, not as "
             "a number.",
             "input() always gives text: turn the answer into a number with float(input(...)).")
    # Work kept inside functions is out of sight.
    if program.uses("FunctionDef", "Lambda") and (program.calls("float") or program.calls("Decimal")):
        return
    mistake = None
    if any(is_number(value) and value == 0 for value in run.names.values()):
        mistake = ("A variable still holds 0: the starter's lines such as first = 0 must go, replaced by "
                   "your questions.")
    fail(f"When the check typed {typed(ANSWERS[:2])}, no variable of your program held the number"
         f"{'s' if len(missing) > 1 else ''} {typed(missing)} afterwards.",
         mistake or "Keep each answer in a variable, turned into a number: number = float(input(...)).")
