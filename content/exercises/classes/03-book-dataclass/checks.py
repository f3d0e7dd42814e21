# Complete the code, with a dataclass and type hints: Book's fields are title (text), author (text), year
# (a whole number) and pages (a whole number, 0 when not given), in that order. The checks read the fields
# as the dataclasses module sees them, then make books as the task's example does.

import dataclasses

from kelvara_checklib import LearnerCrash, check, fail, show

NAMES = ["title", "author", "year", "pages"]
TYPES = {"title": str, "author": str, "year": int, "pages": int}


def _book_class(program):
    made = program.function("Book", "Your program no longer defines the class Book: keep the class the "
                            "exercise starts with.")
    if not dataclasses.is_dataclass(made):
        fail("Book is not a dataclass any more.", "Keep @dataclass on the line above class Book:.")
    return made


def _fields(program):
    made = _book_class(program)
    found = dataclasses.fields(made)
    names = [field.name for field in found]
    if names == NAMES:
        return made, found
    mistake = None
    plain = [name for name in NAMES if name not in names and name in vars(made)]
    if plain:
        mistake = (f"{plain[0]} has a value but no type hint, so it is not a field: write it as "
                   f"{plain[0]}: {TYPES[plain[0]].__name__}" + (" = 0." if plain[0] == "pages" else "."))
    elif sorted(names) == sorted(NAMES):
        mistake = "The fields are all there, in another order: a book is made as Book(title, author, year, pages)."
    elif not names:
        mistake = "Write each field on a line of its own in the class, its name and a type hint: title: str."
    fail(f"Book's fields are {show(names)}; expected {show(NAMES)}.", mistake)


@check("Book's fields are title, author, year and pages, in that order")
def fields(program):
    _fields(program)


@check("The fields have type hints: text for title and author, whole numbers for year and pages")
def types(program):
    made, found = _fields(program)
    for field in found:
        wanted = TYPES[field.name]
        if field.type not in (wanted, wanted.__name__):
            written = field.type if isinstance(field.type, str) else getattr(field.type, "__name__", show(field.type))
            fail(f"The field {field.name} has the type hint {written}; expected {wanted.__name__}.",
                 "A year and a number of pages are whole numbers: int." if wanted is int else
                 "A title and an author are text: str.")


@check("pages is 0 when it is not given; title, author and year must be given")
def defaults(program):
    made, found = _fields(program)
    for field in found:
        has_default = field.default is not dataclasses.MISSING or field.default_factory is not dataclasses.MISSING
        if field.name == "pages":
            if not has_default or field.default != 0:
                fail("pages has %s; expected 0 when a book is made without it." % (
                    "no default value" if not has_default else "the default %s" % show(field.default)),
                     "Give the field a value after its hint: pages: int = 0.")
        elif has_default:
            fail(f"{field.name} has the default value {show(field.default)}; the task asks for it to be given "
                 "each time a book is made.",
                 f"Leave the value out: {field.name}: {TYPES[field.name].__name__}.")


@check("Makes books as the example does: equal when their fields are, with a label")
def books(program):
    made, found = _fields(program)
    book = program.call(made, "Dune", "Frank Herbert", 1965, shown="Book('Dune', 'Frank Herbert', 1965)")
    other = program.call(made, "Dune", "Frank Herbert", 1965, shown="Book('Dune', 'Frank Herbert', 1965)")
    if book != other:
        fail("Two books made with Book('Dune', 'Frank Herbert', 1965) are not equal; a dataclass makes them equal "
             "when their fields are.")
    longer = program.call(made, "Kindred", "Octavia E. Butler", 1979, pages=264,
                          shown="Book('Kindred', 'Octavia E. Butler', 1979, pages=264)")
    if (book.pages, longer.pages, longer.year, longer.author) != (0, 264, 1979, "Octavia E. Butler"):
        fail("After book = Book('Dune', 'Frank Herbert', 1965) and longer = Book('Kindred', 'Octavia E. Butler', "
             f"1979, pages=264), book.pages is {show(book.pages)} and longer.pages {show(longer.pages)}; "
             "expected 0 and 264.")
    label = program.method(book, "label", shown="Book('Dune', 'Frank Herbert', 1965).label()")
    if label != "Dune by Frank Herbert (1965)":
        fail(f"Book('Dune', 'Frank Herbert', 1965).label() returned {show(label)}; expected "
             "'Dune by Frank Herbert (1965)'.",
             "Keep label() as the exercise gives it.")
