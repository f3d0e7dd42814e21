# Comprehensions and Iteration: from words = ["tree", "sky", "river", "sun"], one comprehension builds
# capitals (the words in capitals) and another long_words (the words longer than three letters).
#
# The text names both lists and asks for comprehensions in so many words, so the checks read the two
# lists, look for a comprehension in what builds each (any comprehension: over the words, over
# range(len(words)), inside list(...)), and run that comprehension again on other words, so that a
# list written out by hand does not pass.

import ast

from kelvara_checklib import check, fail, show

WORDS = ["tree", "sky", "river", "sun"]
# Other words, with three and four letters around the boundary.
OTHER_WORDS = ["apple", "fig", "kiwi", "oak", "banana"]
COMPREHENSIONS = (ast.ListComp, ast.GeneratorExp, ast.SetComp, ast.DictComp)


def capitals_of(words):
    return [word.upper() for word in words]


def long_words_of(words):
    return [word for word in words if len(word) > 3]


def _capitals_mistake(found, words):
    if found == [word.capitalize() for word in words]:
        return "capitalize() makes only the first letter a capital: use upper()."
    if found == list(words):
        return "The words are kept as they are: put word.upper() before for."
    if isinstance(found, list) and found and found == [w.upper() for w in words if len(w) > 3]:
        return "capitals keeps every word, long or short: leave out the if."
    return None


def _long_words_mistake(found, words):
    if found == [word for word in words if len(word) >= 3]:
        return "Words of three letters stay in: keep only the words longer than three, len(word) > 3."
    if found == [word for word in words if len(word) > 4]:
        return "Words of four letters are longer than three: use len(word) > 3."
    if found == [word.upper() for word in words if len(word) > 3]:
        return "long_words keeps the words in capitals: build it from words, not from capitals."
    if found == [len(word) for word in words if len(word) > 3]:
        return "It keeps the lengths: put the word itself before for, and len(word) in the if."
    return None


LISTS = {
    "capitals": (capitals_of, _capitals_mistake, "the words in capitals"),
    "long_words": (long_words_of, _long_words_mistake, "the words longer than three letters"),
}


def expect_list(program, name):
    wanted, mistake_of, meaning = LISTS[name]
    found = program.value(name, "Your program has no list called %s: the task asks for that name." % name)
    expected = wanted(WORDS)
    if found == expected and isinstance(found, list):
        return
    mistake = mistake_of(found, WORDS)
    if mistake is None and not isinstance(found, (list, str, dict)) and hasattr(found, "__iter__"):
        mistake = "%s must be a list: write the comprehension in square brackets." % name
    shown = show(found) if isinstance(found, (list, tuple, set, dict, str, int, float)) or found is None \
        else "a %s, not a list" % type(found).__name__
    fail(f"{name} is {shown}; expected {meaning}, {show(expected)}.", mistake)


def _assigned(tree, name):
    """The expressions the program assigns to `name` (a = ..., a: list = ..., a, b = ..., ...)."""
    found = []
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign):
            pairs = [(target, node.value) for target in node.targets]
        elif isinstance(node, (ast.AnnAssign, ast.NamedExpr)) and node.value is not None:
            pairs = [(node.target, node.value)]
        else:
            continue
        for target, value in pairs:
            if isinstance(target, ast.Name) and target.id == name:
                found.append(value)
            elif isinstance(target, (ast.Tuple, ast.List)) and isinstance(value, (ast.Tuple, ast.List)) \
                    and len(target.elts) == len(value.elts):
                found += [v for t, v in zip(target.elts, value.elts) if isinstance(t, ast.Name) and t.id == name]
    return found


def _has_comprehension(node, functions):
    """Whether the expression holds a comprehension, itself or in a function of the program it calls."""
    for part in ast.walk(node):
        if isinstance(part, COMPREHENSIONS):
            return True
        if isinstance(part, ast.Call) and isinstance(part.func, ast.Name) and part.func.id in functions:
            if any(isinstance(inner, COMPREHENSIONS) for inner in ast.walk(functions[part.func.id])):
                return True
    return False


def _mentions_words(node):
    return any(isinstance(part, ast.Name) and part.id == "words" for part in ast.walk(node))


def built_by_comprehension(program, name):
    """The expression, a comprehension, that builds `name`; fails when no comprehension builds it."""
    functions = {node.name: node for node in ast.walk(program.tree) if isinstance(node, ast.FunctionDef)}
    values = _assigned(program.tree, name)
    for value in values:
        if _has_comprehension(value, functions):
            return value
    appends = any(isinstance(node, ast.Call) and isinstance(node.func, ast.Attribute)
                  and node.func.attr in ("append", "extend") and isinstance(node.func.value, ast.Name)
                  and node.func.value.id == name for node in ast.walk(program.tree))
    fail(f"{name} is not built with a comprehension: the task asks for one, such as "
         f"{'[word.upper() for word in words]' if name == 'capitals' else '[word for word in words if ...]'}.",
         f"It looks like a loop with append() builds {name}: write it as one comprehension instead."
         if appends else f"It looks like {name} is written out by hand: build it from words with a comprehension."
         if values and isinstance(values[0], ast.List) else None)


def again_with_other_words(program, name, value):
    """Runs the comprehension that builds `name` again, with other words in `words`."""
    if not isinstance(value, COMPREHENSIONS) and not (
            isinstance(value, ast.Call) and isinstance(value.func, ast.Name) and value.func.id == "list"
            and len(value.args) == 1 and isinstance(value.args[0], COMPREHENSIONS)):
        return  # built in steps or by a function of the program: the check above is enough
    if not _mentions_words(value):
        return
    code = compile(ast.fix_missing_locations(ast.Expression(body=value)), "<comprehension>", "eval")
    scope = dict(program.names)
    scope["words"] = list(OTHER_WORDS)
    wanted, mistake_of, meaning = LISTS[name]
    found = program.call(lambda: eval(code, scope), shown="your comprehension for %s with words = %s"
                                                          % (name, show(OTHER_WORDS)))
    found = list(found) if not isinstance(found, (list, str)) and hasattr(found, "__iter__") else found
    expected = wanted(OTHER_WORDS)
    if found != expected:
        fail(f"With words = {show(OTHER_WORDS)}, your comprehension for {name} gives {show(found)}; expected "
             f"{meaning}, {show(expected)}.",
             mistake_of(found, OTHER_WORDS) or
             (_written_for_the_task(value) if program.names.get(name) == wanted(WORDS) else None))


def _written_for_the_task(value):
    """Why a comprehension right for the task's words goes wrong for others."""
    for part in ast.walk(value):
        if isinstance(part, ast.Call) and isinstance(part.func, ast.Name) and part.func.id == "range" \
                and part.args and all(isinstance(arg, ast.Constant) for arg in part.args):
            return ("range(%s) counts a fixed number of words: use range(len(words)) so that it fits any list."
                    % ", ".join(show(arg.value) for arg in part.args))
        if isinstance(part, ast.Constant) and isinstance(part.value, str) and part.value.lower() in WORDS:
            return ("It picks the task's own words by name: let it work on any words, for example with "
                    "len(word).")
    return "It works only for the task's own words: let it work on any words, for example with len(word)."


@check("capitals holds the words in capitals")
def capitals(program):
    expect_list(program, "capitals")


@check("long_words keeps only the words longer than three letters")
def long_words(program):
    expect_list(program, "long_words")


@check("Each list is built with a comprehension that works for any words")
def comprehensions(program):
    for name in ("capitals", "long_words"):
        value = built_by_comprehension(program, name)
        again_with_other_words(program, name, value)
