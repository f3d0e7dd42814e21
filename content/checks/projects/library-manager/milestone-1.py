# Library Manager, milestone 1: "Define book and library responsibilities before coding."
# The starter asks for a docstring on Book and on Library that says what each is for (in place of its
# TODO), and for Book(title, author) to keep its title, its author and whether it is checked out; its
# menu prints book.title and book.author, so those two names are fixed.

from kelvara_checklib import check, fail, fields, show, words

INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n"

MISSING = object()


@check("Book and Library each have a docstring that says what they are for")
def docstrings(program):
    for name, topic in (("Book", "a book knows about itself"), ("Library", "the library is responsible for")):
        kind = program.function(name, f"Your main.py has no class {name}: the starter defines it, keep it.")
        text = kind.__doc__ if isinstance(kind.__doc__, str) else ""
        if not text.strip():
            fail(f"The class {name} has no docstring: the milestone asks you to say what {topic} "
                 "before coding.",
                 f'Write it as the first line inside the class: """A ... that ...""".')
        if "TODO" in text:
            fail(f"The docstring of {name} still says:\n    {text.strip()}\n"
                 f"Replace the TODO with a sentence that says what {topic}.")
        if len(words(text)) < 4:
            fail(f"The docstring of {name} is {text.strip()!r}: that is too short to say what {topic}. "
                 "Write a whole sentence.")


def new_book(program, title, author):
    return program.call("Book", title, author)


@check("Book(title, author) keeps its title and author as book.title and book.author")
def keeps_title_and_author(program):
    for title, author in (("Dune", "Frank Herbert"), ("Emma", "Jane Austen")):
        book = new_book(program, title, author)
        call = f"Book({title!r}, {author!r})"
        kept = fields(book)
        got = (getattr(book, "title", MISSING), getattr(book, "author", MISSING))
        if got == (title, author):
            continue
        listed = ", ".join(f"{key}={show(value)}" for key, value in kept.items()) or "nothing"
        if got == (author, title):
            fail(f"{call} has title {author!r} and author {title!r}.",
                 "The title and the author are swapped: Book(title, author) takes the title first.")
        for attribute, wanted in (("title", title), ("author", author)):
            value = getattr(book, attribute, MISSING)
            if value is MISSING:
                fail(f"{call} has no {attribute}; it keeps: {listed}.",
                     f"The menu prints book.{attribute}: keep it as self.{attribute} = {attribute}.")
            if value != wanted:
                fail(f"{call} has {attribute} {show(value)}; expected {wanted!r}.")


@check("A Book also keeps whether it is checked out")
def keeps_checked_out(program):
    book = new_book(program, "Dune", "Frank Herbert")
    others = [key for key in fields(book) if key not in ("title", "author") and not key.startswith("__")]
    if not others:
        kept = " and ".join(key for key in ("title", "author") if key in fields(book)) or "nothing"
        fail(f"Book('Dune', 'Frank Herbert') keeps {'only its ' if fields(book) else ''}{kept}; the "
             "starter asks it to keep whether the book is checked out too.",
             "Add a third attribute in __init__, for example self.checked_out = False.")
