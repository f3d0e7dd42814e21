# Modules and the Standard Library: a tiny dice game rolls two dice with random.randint(1, 6), prints
# both values and their total, saves the two rolls to dice.json with json.dump() and loads them back
# with json.load().
#
# The rolls are random, so the checks run the program several times and read, each time, the rolls it
# saved: those are the dice the output must show.

import ast

from kelvara_checklib import check, fail, has_number, indented, loads_json, numbers, show

# Over 8 runs a fair die shows one face every time once in 280 000 tries, and two fair dice agree every
# time once in 1.7 million: a die that never changes, or two that always agree, are not rolled afresh.
RUNS = 8
PRINT_RUNS = 4


def _is_die(value):
    return isinstance(value, int) and not isinstance(value, bool)


def _two_dice(values):
    """The two rolls among `values`: the two of them, or the two whose total is the third."""
    if len(values) == 2 and all(map(_is_die, values)):
        return list(values)
    if len(values) == 3 and all(map(_is_die, values)):
        for total in range(3):
            rest = [v for i, v in enumerate(values) if i != total]
            if rest[0] + rest[1] == values[total]:
                return rest
    return None


def rolls_in(saved):
    """The two rolls a dice.json holds: [3, 5], {"first": 3, "second": 5}, {"rolls": [3, 5], "total": 8}
    or the rolls with their total; None when it holds something else."""
    if isinstance(saved, list):
        return _two_dice(saved)
    if isinstance(saved, dict):
        found = _two_dice([value for value in saved.values() if _is_die(value)])
        if found is not None:
            return found
        for value in saved.values():
            if isinstance(value, list) and _two_dice(value) is not None:
                return _two_dice(value)
    return None


def saved_rolls(read, files, when):
    """The rolls in dice.json (in the folder where the program ran, or in a folder of its own) that a run
    (`when`: "your program", "the third run") wrote; `read` gives a file's text by its name."""
    named = [name for name in files if name.split("/")[-1] == "dice.json"]
    text = read(min(named, key=len)) if named else None
    if text is None:
        others = [name for name in files if name.lower().endswith(".json") or "dice" in name.lower()]
        fail(f"After {when} ran there was no file called dice.json where it ran.",
             f"It saved to {others[0]}: the task names the file dice.json." if others else
             "Open dice.json with \"w\" and save the rolls into it with json.dump(rolls, file).")
    saved = loads_json(text)
    if saved is None:
        fail(f"After {when} ran, dice.json held {show(text)}, which is not JSON that json.load() can read.",
             "Save the rolls with json.dump(rolls, file) rather than writing text into the file.")
    rolls = rolls_in(saved)
    if rolls is None:
        fail(f"After {when} ran, dice.json held {show(saved)}; expected the two rolls, such as [3, 5].",
             "Save both dice, for example as a list: json.dump([first, second], file).")
    for roll in rolls:
        if not 1 <= roll <= 6:
            fail(f"After {when} ran, dice.json held the rolls {show(rolls)}: a die shows 1 to 6, not {roll}.",
                 "Roll each die with random.randint(1, 6).")
    return rolls


_runs = {}


def runs_of(program):
    """RUNS runs of the program, each in a fresh folder; made once for all the checks."""
    if program.source not in _runs:
        _runs.clear()
        _runs[program.source] = [program.run() for _ in range(RUNS)]
    return _runs[program.source]


def _ordinal(number):
    return ("first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth")[number]


@check("Saves the two rolls to dice.json with json.dump()")
def saves_the_rolls(program):
    saved_rolls(program.file_text, program.files(), "your program")
    if not (program.calls("dump") or program.calls("dumps")):
        fail("Your program writes dice.json without json.dump(): the task asks you to save the rolls with it.",
             "Open the file with \"w\" and write json.dump(rolls, file) instead of file.write(...).")


@check("Prints both rolls and their total")
def prints_rolls_and_total(program):
    for number, run in enumerate(runs_of(program)[:PRINT_RUNS]):
        a, b = saved_rolls(run.files.get, list(run.files), "the %s run" % _ordinal(number))
        missing = [roll for roll in (a, b) if not has_number(run.printed, roll)]
        if missing or not has_number(run.printed, a + b):
            seen = "When your program rolled %d and %d (the rolls it saved in dice.json), it printed:\n%s\n" % (
                a, b, indented(run.printed))
            if not missing:
                fail(seen + "The total, %d, is not in it." % (a + b),
                     "Print the total of the two dice too: rolls[0] + rolls[1].")
            printed_dice = [n for n in numbers(run.printed) if n in range(1, 7)]
            fail(seen + "Expected both dice, %d and %d, and their total, %d." % (a, b, a + b),
                 "It looks like the dice printed are not the ones saved: roll each die once, keep the roll in "
                 "a variable, then print and save that variable." if len(printed_dice) >= 2 else
                 "Print each die as well as their total." if run.printed.strip() else
                 "Print both dice and their total.")


def _randint_ranges(program):
    """The (low, high) of every random.randint() call written with plain numbers."""
    found = []
    for node in ast.walk(program.tree):
        if isinstance(node, ast.Call) and len(node.args) == 2 and (
                getattr(node.func, "id", None) == "randint" or getattr(node.func, "attr", None) == "randint"):
            low, high = node.args
            if isinstance(low, ast.Constant) and isinstance(high, ast.Constant):
                found.append((low.value, high.value))
    return found


@check("Rolls the dice with random.randint(1, 6), afresh every run")
def rolls_afresh(program):
    if not program.calls("randint"):
        fail("Your program does not call random.randint(1, 6): the task asks you to roll the dice with it.",
             "It looks like the rolls are written in: roll each die with random.randint(1, 6).")
    for low, high in _randint_ranges(program):
        if (low, high) != (1, 6):
            call = "random.randint(%s, %s)" % (show(low), show(high))
            wrong = []
            if isinstance(low, int) and isinstance(high, int):
                if high < 6:
                    wrong.append("never rolls a 6")
                if low > 1:
                    wrong.append("never rolls a 1")
                if low < 1 or high > 6:
                    wrong.append("can roll %d, which no die shows" % (low if low < 1 else high))
            fail(f"Your program rolls with {call}; a die shows 1 to 6.",
                 f"{call} {' and '.join(wrong) or 'is not a die'}: use random.randint(1, 6).")
    seen = [saved_rolls(run.files.get, list(run.files), "the %s run" % _ordinal(number))
            for number, run in enumerate(runs_of(program))]
    listed = ", ".join("%d and %d" % tuple(rolls) for rolls in seen)
    if all(a == b for a, b in seen):
        fail(f"The check ran your program {RUNS} times; the two dice it saved were {listed}: both always the "
             "same.",
             "It looks like one roll is used for both dice: call random.randint(1, 6) once for each die.")
    for die in (0, 1):
        if len({rolls[die] for rolls in seen}) == 1:
            fail(f"The check ran your program {RUNS} times; the dice it saved were {listed}: the "
                 f"{('first', 'second')[die]} die always showed {seen[0][die]}.",
                 "It looks like that roll is written in: roll each die with random.randint(1, 6).")


@check("Loads the rolls back with json.load()")
def loads_back(program):
    if not (program.calls("load") or program.calls("loads")):
        fail("Your program saves dice.json but never reads it back with json.load().",
             "Open dice.json again (without \"w\") and load the rolls with json.load(file).")
