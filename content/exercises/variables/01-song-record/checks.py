# A song in four variables: song = "Blue Sky" (str), plays = 42 (int), rating = 4.5 (float),
# favourite = True (bool), each printed with its type on a line of its own (the type as <class 'int'>
# or as its name, int).

from kelvara_checklib import check, fail, indented, lines, show

NAMES = {"song": "Blue Sky", "plays": 42, "rating": 4.5, "favourite": True}
KINDS = {"song": "a text (str)", "plays": "a whole number (int)", "rating": "a decimal number (float)",
         "favourite": "a truth value (bool)"}


def _variable(program, name):
    wanted = NAMES[name]
    sentence = f"Your program has no variable named {name}: the exercise asks for that name."
    if name == "favourite" and program.has("favorite"):
        sentence += " It is spelt favourite here."
    value = program.value(name, sentence)
    if type(value) is type(wanted) and value == wanted:
        return
    mistake = None
    if isinstance(value, str) and type(wanted) is not str and value.strip() == str(wanted):
        mistake = f"The quotes make {show(value)} a text: write {wanted} without them."
    elif isinstance(value, tuple):
        mistake = "A decimal number is written with a point, not a comma: 4.5."
    elif isinstance(value, str) and isinstance(wanted, str) and value.lower() == wanted.lower():
        mistake = "Write the text exactly as the exercise gives it: Blue Sky, with capital B and S."
    elif type(value) is not type(wanted):
        mistake = f"{name} should hold {KINDS[name]}."
    fail(f"{name} is {show(value)}; expected {show(wanted)}, {KINDS[name]}.", mistake)


@check("song holds the text Blue Sky")
def song(program):
    _variable(program, "song")


@check("plays holds the whole number 42")
def plays(program):
    _variable(program, "plays")


@check("rating holds the decimal number 4.5")
def rating(program):
    _variable(program, "rating")


@check("favourite holds the truth value True")
def favourite(program):
    _variable(program, "favourite")


@check("Prints each variable with its type, one a line")
def printed(program):
    rows = lines(program.printed)
    for name, value in NAMES.items():
        kind = type(value).__name__
        text = str(value)
        if any(text.lower() in row.lower() and kind in row.replace(text, "") for row in rows):
            continue
        mistake = None
        if any(text.lower() in row.lower() for row in rows):
            mistake = f"Print the type next to the value: print({name}, type({name}))."
        fail(f"Your program printed:\n{indented(program.printed)}\nNo line shows {name}'s value, {text}, "
             f"with its type, {kind}.", mistake)
