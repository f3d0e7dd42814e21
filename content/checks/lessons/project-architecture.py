# Design a Complete Program: an address book of separate functions add_contact(book, name, phone),
# find_contact(book, name), which returns the phone number and must not crash for a name that is not in
# the book, and show_contacts(book), called from a main() that the main guard starts.
#
# How the book keeps its contacts is the learner's choice: the checks start from an empty dictionary,
# as the hints suggest, or from an empty list when the functions work with one; an add_contact() that
# gives back the new book is followed too. The main guard is judged by what it does where a run can show
# it (running the program runs main() once) and by the program's text where it cannot (importing must
# not run main(), which a run cannot show).

import ast

from kelvara_checklib import LearnerCrash, check, fail, indented, says, show

PEOPLE = (("Ada", "555-0101"), ("Sam", "555-0199"), ("Lin", "555-0123"))
MARK = "\x1emain() ran\x1e"


def _add(program, book, name, phone):
    given = program.call("add_contact", book, name, phone)
    return given if isinstance(given, (dict, list)) and given is not book else book


def filled_book(program, people=PEOPLE):
    """A book holding `people`, made with the program's add_contact(); and how it was made, as a
    sentence says it."""
    program.function("add_contact")
    done = ", ".join("add_contact(book, %s, %s)" % (show(name), show(phone)) for name, phone in people)
    first_crash = None
    for empty in ({}, []):
        book, start = empty, show(empty)
        try:
            for name, phone in people:
                book = _add(program, book, name, phone)
        except LearnerCrash as crash:
            first_crash = first_crash or crash
            continue
        return book, "book = %s, then %s" % (start, done)
    raise first_crash


def _find(program, book, name):
    return program.capture("find_contact", book, name)


@check("find_contact(book, name) returns the phone number that add_contact() stored")
def finds_what_was_added(program):
    program.function("find_contact")
    book, done = filled_book(program)
    for name, phone in PEOPLE:
        found, printed = _find(program, book, name)
        if found == phone or (isinstance(found, str) and found.strip() == phone):
            continue
        sentence = "After %s, find_contact(book, %s) returned %s; expected %s." % (
            done, show(name), show(found), show(phone))
        mistake = None
        if isinstance(book, (dict, list)) and len(book) == 0:
            mistake = ("add_contact() leaves the book empty: it looks like it makes a new one. Add the contact "
                       "to the book it is given: book[name] = phone.")
        elif found is None and phone in printed:
            mistake = "find_contact() prints the phone instead of returning it: use return."
        elif found is None and name != PEOPLE[-1][0] and _find(program, book, PEOPLE[-1][0])[0] == PEOPLE[-1][1]:
            mistake = ("Only the last contact is kept: add_contact() should add to the book, not start a new "
                       "one.")
        elif found == name:
            mistake = "It returns the name: return the phone number that goes with it."
        elif phone in str(found):
            mistake = "It returns more than the phone number: return only the phone."
        fail(sentence, mistake)


@check("find_contact() does not crash for a name that is not in the book")
def unknown_name(program):
    program.function("find_contact")
    book, done = filled_book(program)
    call = "find_contact(book, 'Zoe')"
    try:
        found, printed = _find(program, book, "Zoe")
    except LearnerCrash as crash:
        fail(f"After {done}, {call} crashed with {type(crash.error).__name__}: {crash.error}. The task says "
             "it must not crash for a name that is not in the book.",
             "book[name] crashes for a name the book does not have: use book.get(name), or check with "
             "if name in book: first." if isinstance(crash.error, KeyError) else None)
    phones = [phone for _, phone in PEOPLE]
    if found in phones:
        fail(f"After {done}, {call} returned {show(found)}, the phone of someone else.",
             "It gives a phone even for a name it does not know: return the phone only when the name matches.")


@check("show_contacts(book) prints every contact with their phone")
def shows_every_contact(program):
    program.function("show_contacts")
    book, done = filled_book(program)
    returned, printed = program.capture("show_contacts", book)
    missing = [text for person in PEOPLE for text in person if not says(printed, text)]
    if missing:
        mistake = None
        if not printed.strip() and isinstance(returned, str) and all(says(returned, t) for p in PEOPLE for t in p):
            mistake = "show_contacts() returns the contacts instead of printing them: print them in it."
        elif says(printed, PEOPLE[0][0]) and not says(printed, PEOPLE[1][0]):
            mistake = "It stops after the first contact: it looks like a return is inside the loop."
        fail(f"After {done}, show_contacts(book) printed:\n{indented(printed)}\n"
             f"Expected every name and phone; {', '.join(missing)} {'is' if len(missing) == 1 else 'are'} "
             "not in it.", mistake)


def _functions(tree):
    return {node.name: node for node in ast.walk(tree) if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef))}


def _used_names(node):
    return {part.id for part in ast.walk(node) if isinstance(part, ast.Name) and isinstance(part.ctx, ast.Load)}


@check("main() calls add_contact(), find_contact() and show_contacts()")
def main_uses_the_functions(program):
    program.function("main", "Your program does not define main(): the task asks you to call the functions "
                     "from a main() function.")
    functions = _functions(program.tree)
    reached, waiting = set(), ["main"]
    while waiting:  # main() and the functions of the program it calls, and theirs
        name = waiting.pop()
        if name in reached or name not in functions:
            continue
        reached.add(name)
        waiting += list(_used_names(functions[name]))
    uses = set()
    for name in reached:
        uses |= _used_names(functions[name])
    missing = [name for name in ("add_contact", "find_contact", "show_contacts") if name not in uses]
    if missing:
        fail("Your main() does not call %s: the task asks main() to use all three functions." % (
            " or ".join(name + "()" for name in missing)),
             "Make the book in main() and call the functions from there: add_contact(book, ...), "
             "print(find_contact(book, ...)), show_contacts(book).")


def _is_main_test(test):
    """Whether `test` is __name__ == "__main__" (either way round); gives "==", "!=" or None."""
    if not (isinstance(test, ast.Compare) and len(test.ops) == 1 and isinstance(test.ops[0], (ast.Eq, ast.NotEq))):
        return None
    sides = [test.left, test.comparators[0]]
    names = [s for s in sides if isinstance(s, ast.Name) and s.id == "__name__"]
    texts = [s for s in sides if isinstance(s, ast.Constant) and s.value == "__main__"]
    if names and texts:
        return "==" if isinstance(test.ops[0], ast.Eq) else "!="
    return None


def _calls_main(nodes):
    return any(isinstance(part, ast.Call) and isinstance(part.func, ast.Name) and part.func.id == "main"
               for node in nodes for part in ast.walk(node))


@check("The main guard starts main(), so importing the file does not run it")
def main_guard(program):
    program.function("main", "Your program does not define main(): the task asks for a main() function that "
                     "the main guard starts.")
    guards, guarded, outside = 0, False, []
    for node in program.tree.body:
        test = _is_main_test(node.test) if isinstance(node, ast.If) else None
        if test is not None:
            guards += 1
            guarded = guarded or _calls_main(node.body if test == "==" else node.orelse)
            outside += node.orelse if test == "==" else node.body
        elif not isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef, ast.ClassDef)):
            outside.append(node)
    if _calls_main(outside):
        fail("Your program calls main() outside the main guard, so a file that imports it would run the "
             "address book too.",
             "Call main() only under the guard: if __name__ == \"__main__\": then main() indented below it."
             if guarded else
             "Start main() from the main guard instead: if __name__ == \"__main__\": then main() indented "
             "below it.")
    if not guarded:
        fail("Your program has no main guard that calls main(): if __name__ == \"__main__\": with main() under "
             "it.",
             "Your main guard does not call main(): write main() with its brackets under it." if guards else
             "Check the spelling: two underscores on each side of __name__ and __main__, and == between them.")
    run = program.run(replace={"main": "def main(*args, **kwargs):\n    print(%r)\n" % MARK}, crash_ok=True)
    times = run.printed.count(MARK)
    if times != 1:
        fail("When the check ran your program, main() ran %s." % ("not at all" if not times else "%d times" % times),
             "Call main() once, under if __name__ == \"__main__\":.")
