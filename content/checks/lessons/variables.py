# Variables and Values: variables called food, age and likes_rain (a favourite food, an age, whether
# one likes rainy days), each printed together with its type.
#
# The names are the task's own. The type may be shown as print(type(food)) writes it (<class 'str'>)
# or by its name (type(food).__name__ gives str), and the values and types may share a line or not.

import difflib

from kelvara_checklib import check, fail, has_number, indented, show, words

TYPE_WORDS = {
    str: ("str", "string"),
    int: ("int", "integer"),
    float: ("float",),
    bool: ("bool", "boolean"),
}


def variable(program, name, what):
    if not program.has(name):
        close = difflib.get_close_matches(name, [key for key in program.names if not key.startswith("_")],
                                          1, 0.6)
        fail("Your program has no variable called %s. The task asks for one with exactly that name, for %s."
             % (name, what),
             "Is your %s meant to be %s? Rename it: the name must be exactly %s." % (close[0], name, name)
             if close else "Create it with =, as in %s = ..." % name)
    return program.value(name)


@check("food holds your favorite food as text")
def food_is_text(program):
    food = variable(program, "food", "your favorite food")
    if not isinstance(food, str) or not food.strip():
        fail("food holds %s; expected a food written as text, such as \"pizza\"." % show(food),
             "Text goes inside quotes: food = \"pizza\"." if not isinstance(food, str) else None)


@check("age holds your age as a number, not text")
def age_is_a_number(program):
    age = variable(program, "age", "your age")
    if isinstance(age, str):
        fail("age holds the text %s; expected a number, such as 12." % show(age),
             "Numbers go without quotes: age = 12, not age = \"12\".")
    if isinstance(age, bool) or not isinstance(age, (int, float)):
        fail("age holds %s; expected a number, such as 12." % show(age))


@check("likes_rain holds True or False")
def likes_rain_is_a_bool(program):
    likes_rain = variable(program, "likes_rain", "whether you like rainy days")
    if not isinstance(likes_rain, bool):
        mistake = None
        if isinstance(likes_rain, str) and likes_rain.strip().lower() in ("true", "false"):
            mistake = "True and False are written without quotes: likes_rain = %s." % likes_rain.strip().title()
        elif isinstance(likes_rain, str):
            mistake = "Answer yes or no with True or False, without quotes: likes_rain = True."
        elif likes_rain in (0, 1):
            mistake = "Write True or False, not 1 or 0."
        fail("likes_rain holds %s; expected True or False." % show(likes_rain), mistake)


def printed_value(printed, value):
    if isinstance(value, bool):
        return str(value).lower() in words(printed)
    if isinstance(value, (int, float)):
        return has_number(printed, value)
    return " ".join(words(value)) in " ".join(words(printed)) if words(value) else str(value) in printed


@check("Prints each value together with its type")
def prints_values_and_types(program):
    names = ("food", "age", "likes_rain")
    if not all(program.has(name) for name in names):
        fail("This check looks at how food, age and likes_rain are printed, so it needs all three "
             "variables first.")
    values = [program.value(name) for name in names]
    printed = program.printed
    said = words(printed)
    missing = [name for name, value in zip(names, values) if not printed_value(printed, value)]
    if missing:
        name = missing[0]
        quoted = name in said or (name == "likes_rain" and "likes" in said and "rain" in said)
        fail("Your program printed:\n%s\nThe value of %s, %s, is not in it." % (
            indented(printed), name, show(program.value(name))),
            "The word %s in quotes prints just that word: write print(%s) without quotes to show its value."
            % (name, name) if quoted else "Print each variable, as in print(%s, type(%s))." % (name, name))
    kinds = []
    for value in values:
        kind = type(value)
        if kind not in kinds:
            kinds.append(kind)
    absent = [kind for kind in kinds if not any(word in said for word in TYPE_WORDS.get(kind, (kind.__name__,)))]
    if absent:
        kind = absent[0].__name__
        owner = names[[type(value) for value in values].index(absent[0])]
        fail("Your program printed:\n%s\nThe type of %s, %s, is not in it." % (indented(printed), owner, kind),
             "type(%s) gives the type; print it next to the value: print(%s, type(%s))." % (owner, owner, owner))
