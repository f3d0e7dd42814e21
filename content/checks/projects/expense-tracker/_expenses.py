# What the checks of the Personal Expense Tracker share: how an expense record is read, whatever the
# learner calls its fields, and expenses made with the program's own make_expense().

from kelvara_checklib import fields

CATEGORY_NAMES = ("categ", "kind", "type", "group")
NOTE_NAMES = ("note", "desc", "comment", "memo", "text", "detail", "label", "what")


def named(key, parts):
    return any(part in str(key).lower() for part in parts)


def record(thing):
    """What an expense holds, by name: a dictionary, a named tuple or an object's attributes."""
    if isinstance(thing, tuple) and hasattr(thing, "_asdict"):
        return dict(thing._asdict())
    if isinstance(thing, (str, bytes, int, float, tuple, list)) or thing is None:
        return {}
    return fields(thing)


def made(program, cases):
    return [program.call("make_expense", *case) for case in cases]
