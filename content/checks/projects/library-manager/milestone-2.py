# Library Manager, milestone 2: "Implement adding, searching, checking out, and returning books."
# The starter fixes the methods and what they give: add_book(book); search(text) returns the books whose
# title or author contains text, whatever its case; check_out(title) is True when the book was there to
# lend, False when it is unknown or already out; return_book(title) is True when it was checked out.
# Its menu (5 saves and quits) prints book.title and book.author of what search() returns.

from kelvara_checklib import check, fail, indented, lines, show

INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n"

SHELF = (("Dune", "Frank Herbert"), ("Emma", "Jane Austen"), ("Dune Messiah", "Frank Herbert"),
         ("Persuasion", "Jane Austen"), ("The Hobbit", "J. R. R. Tolkien"))


def library_of(program, books):
    library = program.call("Library")
    for title, author in books:
        book = program.call("Book", title, author)
        program.method(library, "add_book", book)
    return library


def shelf_text(books):
    named = [f"{title} ({author})" for title, author in books]
    return ", ".join(named[:-1]) + " and " + named[-1] if len(named) > 1 else named[0]


def titles_found(program, library, text):
    """The titles of the books search(text) gives, sorted; fails when it gives something else."""
    call = f"search({text!r})"
    search = getattr(library, "search", None)
    if not callable(search):
        fail("Your Library has no method search(): the starter defines it, keep it.")
    result, printed = program.capture(search, text, shown=call)
    if result is None:
        fail(f"{call} returned None" + (f" and printed:\n{indented(printed)}" if printed.strip() else "."),
             "search() must return the list of books it found (the menu prints them): end it with return."
             if printed.strip() else "End search() with return and the list of books it found.")
    try:
        found = list(result)
    except TypeError:
        fail(f"{call} returned {show(result)}; expected a list of books.")
    if isinstance(result, str) or any(isinstance(book, str) for book in found):
        fail(f"{call} returned {show(result)}: titles or text, not Book objects.",
             "Return the books themselves: the menu prints book.title and book.author of each.")
    titles = []
    for book in found:
        if not hasattr(book, "title"):
            fail(f"{call} returned {show(result)}; expected Book objects, each with a title.")
        titles.append(book.title)
    return sorted(titles, key=str)


# What each search must find on the shelf, and what the usual mistakes would find instead.
SEARCHES = ("Emma", "dune", "AUSTEN", "hob", "Tolkien", "Ulysses")


def expected(text, match):
    return sorted(title for title, author in SHELF if match(text, title) or match(text, author))


# How the usual mistakes match a text with a title or an author.
MISTAKES = (
    (lambda text, field: text in field,
     "search() minds upper and lower case: compare text.lower() with title.lower()."),
    (lambda text, field: text.lower() == field.lower(),
     "search() finds only whole titles: use in to find the text inside a title or an author."),
)


@check("add_book() and search() find books by a part of the title or the author, in any case")
def searching(program):
    library = library_of(program, SHELF)
    results = {text: titles_found(program, library, text) for text in SEARCHES}
    wrong = [text for text in SEARCHES if results[text] != expected(text, lambda t, field: t.lower() in field.lower())]
    if not wrong:
        return
    mistake = None
    if not any(results.values()):
        mistake = "search() finds nothing at all: does add_book() add the book to self.books?"
    elif all(results[text] == sorted(title for title, _ in SHELF if text.lower() in title.lower()) for text in SEARCHES):
        mistake = "search() looks only at the titles: look at each book's author too."
    else:
        for match, said in MISTAKES:
            if all(results[text] == expected(text, match) for text in SEARCHES):
                mistake = said
    text = wrong[0]
    wanted = expected(text, lambda t, field: t.lower() in field.lower())
    fail(f"After adding {shelf_text(SHELF)}, search({text!r}) gave "
         f"{', '.join(map(str, results[text])) or 'no books'}; expected {', '.join(wanted) or 'no books'}.",
         mistake)


def play(program, library, steps):
    """Calls each (method, title, expected) in turn; fails at the first answer that is not expected,
    telling the calls made so far."""
    story = []
    for method, title, wanted, why in steps:
        call = f"{method}({title!r})"
        bound = getattr(library, method, None)
        if not callable(bound):
            fail(f"Your Library has no method {method}(): the starter defines it, keep it.")
        result, printed = program.capture(bound, title, shown=call)
        story.append(f"{call} gave {show(result)}" + (f" and printed {printed.strip()!r}" if printed.strip() else ""))
        if result != wanted or not isinstance(result, (bool, int)):
            mistake = None
            if isinstance(result, str):
                mistake = (f"Return True or False, not a message: the menu prints its message when "
                           f"{method}() returns.")
            elif result is None and printed.strip():
                mistake = f"{method}() prints its answer instead of returning it: use return {wanted}."
            elif result is None:
                mistake = f"{method}() gave nothing back: end it with return {wanted} on that path."
            fail(f"With a library holding {shelf_text(SHELF[:2])}, the check called:\n"
                 + indented("\n".join(story)) + f"\nThe last call should give {wanted}: {why}.", mistake)


@check("check_out() lends a book once; return_book() takes it back")
def lending(program):
    library = library_of(program, SHELF[:2])
    play(program, library, [
        ("check_out", "Dune", True, "Dune is on the shelf"),
        ("check_out", "Dune", False, "Dune is already checked out"),
        ("check_out", "Emma", True, "Emma is still on the shelf"),
        ("return_book", "Dune", True, "Dune was checked out"),
        ("return_book", "Dune", False, "Dune is back on the shelf, it cannot be returned again"),
        ("check_out", "Dune", True, "Dune was returned, so it can be lent again"),
        ("return_book", "Emma", True, "Emma was checked out"),
    ])


@check("Unknown titles, and books on the shelf, are neither lent nor returned")
def unknown_titles(program):
    library = library_of(program, SHELF[:2])
    play(program, library, [
        ("check_out", "Ulysses", False, "there is no Ulysses in the library"),
        ("return_book", "Ulysses", False, "there is no Ulysses in the library"),
        ("return_book", "Emma", False, "Emma was never checked out"),
        ("check_out", "Emma", True, "Emma is on the shelf"),
    ])


def catalog_name(program):
    name = program.names.get("CATALOG_FILE")
    return name if isinstance(name, str) and name else "library.json"


def empty_catalog(program):
    """Writes an empty catalog the program's own way, so that a run starts from no books (what the
    check run, or the learner's own runs, saved would otherwise be loaded)."""
    program.method(program.call("Library"), "save", catalog_name(program), shown=f"save({catalog_name(program)!r})")


@check("In the menu, 1 adds a book and 2 finds it")
def menu(program):
    empty_catalog(program)
    answers = ["1", "Dune", "Frank Herbert", "1", "Emma", "Jane Austen", "2", "HERB", "5"]
    run = program.run(*answers)
    after = run.transcript.partition("HERB\n")[2]
    if "Dune" not in after or "Emma" in after:
        fail(f"The check typed {run.typed}. After the search for HERB, your program showed:\n"
             f"{indented(after)}\nExpected it to show Dune (by Frank Herbert), and not Emma.",
             "Choice 2 should print the title of each book that search() returns."
             if "Dune" not in after else None)


def replies(run, answers, baseline):
    """What the program said after each answer, before its next question: the console's lines there
    without the menu (the lines of the run that typed only 5)."""
    console = run.transcript
    echoes = []  # where each typed answer starts and ends in the console
    where = 0
    for answer in answers:
        found = console.find(answer + "\n", where)
        if found < 0:
            break
        where = found + len(answer) + 1
        echoes.append((found, where))
    said = []
    for index, (_, start) in enumerate(echoes):
        if index + 1 < len(echoes):
            part = console[start:echoes[index + 1][0]]
            part = part[: part.rfind("\n") + 1]  # without the question the next answer was typed at
        else:
            part = console[start:]
        said.append([line for line in lines(part) if line not in baseline])
    return said + [[]] * (len(answers) - len(said))


@check("In the menu, 3 checks out a book and 4 returns it")
def menu_lending(program):
    empty_catalog(program)
    baseline = set(lines(program.run("5").transcript))
    answers = ["1", "Dune", "Frank Herbert", "3", "Dune", "3", "Dune", "4", "Dune", "3", "Dune", "5"]
    run = program.run(*answers)
    said = replies(run, answers, baseline)
    lent, again, returned, lent_again = said[4], said[6], said[8], said[10]
    story = (f"The check typed {run.typed}. After each title, your program said:\n"
             + indented("\n".join(f"{what}: {' / '.join(reply) or '(nothing)'}" for what, reply in (
                 ("3 Dune", lent), ("3 Dune again", again), ("4 Dune", returned), ("3 Dune once more", lent_again))))
             + "\n")
    if lent == again:
        fail(story + "Expected a different answer the second time: the first 3 lends Dune, so the second finds it "
             "checked out.", "Choice 3 should call library.check_out(title) and say whether it worked.")
    if lent_again != lent:
        fail(story + "Expected the same answer as the first time after choice 4 returned Dune: it can be "
             "lent again.", "Choice 4 should call library.return_book(title).")
