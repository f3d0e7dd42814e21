# Expense Tracker, milestone 1: "Choose a data model for an expense." The starter asks for
# make_expense(amount, category, note) to return one expense holding its amount (a number), its
# category and a short note: a dictionary or an object of the learner's own class. The names of its
# fields are the learner's; where they say what they hold, the category and the note must be under
# their own names, not swapped.

from kelvara_checklib import check, fail, fields, same_number, show
from _expenses import CATEGORY_NAMES, NOTE_NAMES, named, record

INPUT = "1\n12.50\nfood\nlunch\n2\n4\n"


def expense(program, amount, category, note):
    """make_expense(amount, category, note), checked to hold the three values under fitting names."""
    call = "make_expense(%s, %r, %r)" % (amount, category, note)
    made, printed = program.capture("make_expense", amount, category, note)
    if made is None:
        fail(f"{call} returned None; expected one expense holding {amount}, {category!r} and {note!r}.",
             "make_expense() prints the expense instead of returning it: end it with return." if
             category in printed else
             "make_expense() still ends with the starter's return None: return the expense you make.")
    held = record(made)
    if not held:
        fail(f"{call} returned {show(made)}; expected a dictionary (or an object of a class of yours) "
             "holding the amount, the category and the note, each under its own name.")
    shown = f"{call} returned {show(made)}"
    for value, what in ((category, "category"), (note, "note")):
        if value not in held.values():
            fail(f"{shown}; the {what} {value!r} is not in it.")
    numbers = [value for value in held.values() if isinstance(value, (int, float)) and not isinstance(value, bool)]
    if not any(same_number(value, amount, 6) for value in numbers):
        mistake = None
        if any(isinstance(value, str) and value.strip() in (str(amount), "%.2f" % amount) for value in held.values()):
            mistake = "The amount is kept as text: keep the number itself, without str() or quotes."
        elif any(value == int(amount) for value in numbers):
            mistake = "The amount lost its decimals: keep it as it is given, without int()."
        fail(f"{shown}; expected it to hold the amount {amount} as a number.", mistake)
    for key, value in held.items():
        if value == category and named(key, NOTE_NAMES) and not named(key, CATEGORY_NAMES) or \
                value == note and named(key, CATEGORY_NAMES) and not named(key, NOTE_NAMES):
            fail(f"{shown}: its {key} holds {value!r}. The category and the note are swapped.",
                 "Keep the second argument as the category and the third as the note.")
    return made


@check("make_expense(12.5, 'food', 'lunch') gives one expense holding all three")
def makes_one(program):
    expense(program, 12.5, "food", "lunch")


@check("Every expense holds its own amount, category and note, decimals included")
def any_expense(program):
    cases = ((4.75, "transport", "bus ticket"), (20, "books", "a novel"), (0.99, "snacks", "crisps"))
    made = [expense(program, *case) for case in cases]
    first = record(made[0])
    if "transport" not in first.values() or "bus ticket" not in first.values():
        fail(f"After three calls of make_expense(), the first expense holds {show(made[0])}; expected it "
             "to keep 4.75, 'transport' and 'bus ticket'.",
             "Every expense is the same dictionary: make a new one inside make_expense() each time.")
