# Library Manager, milestone 3: "Persist the catalog and handle incorrect or missing input."
# The starter fixes the parts: Library.save(path) writes the catalog to the file as JSON;
# load_library(path) reads what save wrote, and a missing or broken file gives an empty library; the
# menu loads CATALOG_FILE when it starts and choice 5 saves and quits. So: what is saved comes back,
# checked-out books included, a second run sees the first run's books, and wrong answers at the menu
# (a choice that is not 1-5, an empty answer, an unknown title) do not crash it but get a message.

from kelvara_checklib import check, fail, indented, lines, loads_json, show

INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n"

BOOKS = (("Dune", "Frank Herbert"), ("Emma", "Jane Austen"), ("Cien años de soledad", "Gabriel García Márquez"))
TITLES = "Dune, Emma and Cien años de soledad"


def library_of(program, books):
    library = program.call("Library")
    for title, author in books:
        program.method(library, "add_book", program.call("Book", title, author))
    return library


def texts_in(value):
    """Every text in a JSON value, its keys included."""
    if isinstance(value, str):
        return [value]
    if isinstance(value, dict):
        return [text for key, item in value.items() for text in [str(key)] + texts_in(item)]
    if isinstance(value, list):
        return [text for item in value for text in texts_in(item)]
    return []


def last_lines(run, count=10):
    """The end of a run's console, where it stopped."""
    rows = run.transcript.rstrip("\n").split("\n")
    return indented("\n".join((["\u2026"] if len(rows) > count else []) + rows[-count:]))


def save(program, library, path):
    program.method(library, "save", path, shown=f"save({path!r})")


def load(program, path):
    library = program.call("load_library", path)
    if library is None or not callable(getattr(library, "search", None)):
        fail(f"load_library({path!r}) returned {show(library)}; expected a Library.",
             "End load_library() with return library, also when the file is missing or broken.")
    return library


def found(program, library, title, shown):
    """The books search(title) gives whose title is exactly `title`."""
    result = program.method(library, "search", title, shown=f"{shown}.search({title!r})")
    return [book for book in list(result or []) if getattr(book, "title", None) == title]


def lend(program, library, title, shown):
    return program.method(library, "check_out", title, shown=f"{shown}.check_out({title!r})")


@check("Library.save() writes the catalog to the file as JSON")
def saves_json(program):
    library = library_of(program, BOOKS)
    save(program, library, "check-catalog.json")
    text = program.file_text("check-catalog.json")
    if text is None:
        fail("After save('check-catalog.json'), there is no file check-catalog.json.",
             "save(path) must open the file at path for writing: open(path, 'w', encoding='utf-8').")
    if loads_json(text) is None:
        mistake = "Write it with json.dump(...), not with str() or print()." if "'" in text else None
        fail("save('check-catalog.json') wrote this, which is not JSON:\n" + indented(text), mistake)
    kept = texts_in(loads_json(text))
    missing = [piece for book in BOOKS for piece in book if not any(piece in written for written in kept)]
    if missing:
        fail(f"After adding {TITLES}, save('check-catalog.json') wrote:\n"
             f"{indented(text)}\n{missing[0]!r} is not in it: every book's title and author must be saved.")


@check("load_library() reads back what save() wrote, checked-out books included")
def loads_back(program):
    library = library_of(program, BOOKS)
    lend(program, library, "Dune", "library")
    save(program, library, "check-loaded.json")
    loaded = load(program, "check-loaded.json")
    for title, author in BOOKS:
        books = found(program, loaded, title, "loaded")
        if len(books) != 1 or getattr(books[0], "author", None) != author:
            fail(f"The check saved a library holding {TITLES} to check-loaded.json, "
                 f"then loaded it with load_library(); searching it for {title!r} found "
                 f"{len(books) if books else 'no'} book{'' if len(books) == 1 else 's'}"
                 + (f" by {show(getattr(books[0], 'author', None))}" if len(books) == 1 else "")
                 + f"; expected one, by {author}.")
    if lend(program, loaded, "Dune", "loaded"):
        fail("The check checked out Dune, saved the library and loaded it again: then check_out('Dune') "
             "gave True, though Dune was still checked out.",
             "Save whether each book is checked out, and give it back to the book when loading.")
    if not lend(program, loaded, "Emma", "loaded"):
        fail("The check saved a library with Emma on the shelf and loaded it again: then "
             "check_out('Emma') gave False; expected True.")


@check("Saving again replaces the file")
def saves_again(program):
    library = library_of(program, BOOKS[:1])
    save(program, library, "check-again.json")
    program.method(library, "add_book", program.call("Book", *BOOKS[1]))
    save(program, library, "check-again.json")
    loaded = load(program, "check-again.json")
    counts = [len(found(program, loaded, title, "loaded")) for title, _ in BOOKS[:2]]
    if counts != [1, 1]:
        text = program.file_text("check-again.json") or ""
        fail("The check saved a library holding Dune, added Emma and saved it again to check-again.json. "
             f"Loaded with load_library(), it holds Dune {counts[0]} time(s) and Emma {counts[1]} time(s); "
             "expected each once. The file holds:\n" + indented(text),
             "Open the file with 'w' to write the catalog afresh: 'a' adds it after what was there."
             if text.count("Dune") > 1 else None)


@check("A missing or broken catalog file gives an empty library, not a crash")
def missing_or_broken(program):
    program.write_file("check-broken.json", "[{\"title\": \"Dune\", ")
    program.write_file("check-empty.json", "")
    for path, what in (("check-missing.json", "that does not exist"),
                       ("check-broken.json", "that holds half a catalog"),
                       ("check-empty.json", "that is empty")):
        library = load(program, path)
        books = program.method(library, "search", "", shown="search('')")
        if list(books or []):
            fail(f"load_library({path!r}), for a file {what}, gave a library holding "
                 f"{show([getattr(book, 'title', book) for book in books])}; expected an empty one.")


def catalog_name(program):
    name = program.names.get("CATALOG_FILE")
    return name if isinstance(name, str) and name else "library.json"


@check("Keeps the catalog between two runs of the program")
def two_runs(program):
    catalog = catalog_name(program)
    # What the check run or the learner's own runs saved would be loaded: start from no books.
    save(program, program.call("Library"), catalog)
    first = program.run("1", "Dune", "Frank Herbert", "3", "Dune", "5")
    if not found(program, load(program, catalog), "Dune", "loaded"):
        text = program.file_text(catalog) or ""
        if loads_json(text) is None:
            fail(f"The check ran your program and typed {first.typed}: after choice 5, {catalog} holds "
                 f"this, which is not JSON:\n{indented(text)}",
                 "Open the file with 'w' to write the catalog afresh: 'a' adds it after what was there."
                 if text.count("[") + text.count("{") > 1 and text.strip().startswith(("[", "{")) else None)
        fail(f"The check ran your program and typed {first.typed}: after choice 5, {catalog} does not "
             "hold Dune.", "Choice 5 must call library.save(CATALOG_FILE) before the loop ends.")
    second = program.run("1", "Emma", "Jane Austen", "2", "DUNE", "5")
    after = second.transcript.partition("DUNE\n")[2]
    if "Dune" not in after:
        fail(f"The check ran your program twice: first typing {first.typed}, then {second.typed}. "
             f"The second run's search for DUNE showed:\n{indented(after)}\n"
             "Expected Dune, which the first run added and saved.",
             "The menu must load the catalog when it starts: library = load_library(CATALOG_FILE).")
    loaded = load(program, catalog)
    for title in ("Dune", "Emma"):
        if len(found(program, loaded, title, "loaded")) != 1:
            fail(f"After two runs of your program (typing {first.typed}, then {second.typed}), "
                 f"load_library({catalog!r}) does not hold {title} once; expected both books, Dune and Emma.")
    if lend(program, loaded, "Dune", "loaded"):
        fail(f"After two runs of your program (typing {first.typed}, then {second.typed}), "
             f"Dune in {catalog} is not checked out any more; expected it still checked out.")


@check("Wrong menu choices, empty answers and unknown titles do not crash the menu")
def wrong_input(program):
    # An empty title: a program that asks again takes Ulysses as the title, one that does not takes it
    # as the author and James Joyce as a wrong menu choice; either way the first 5 quits. Spare 5s end
    # a program that asks for more than expected.
    answers = ["9", "", "abc", "3", "Ulysses", "4", "Ulysses", "1", "", "Ulysses", "James Joyce", "2", "Nothing",
               "5", "5", "5"]
    run = program.run(*answers, crash_ok=True)
    if run.error is not None:
        fail(f"The check typed {run.typed}, and your program stopped with {run.crash_sentence()}:\n"
             f"{last_lines(run)}", "Check each answer before you use it, or catch the error with try/except, "
             "and show a message instead.")
    if run.reads < answers.index("5") + 1:
        fail(f"The check typed {run.typed}; your program stopped after {run.reads} answers:\n{last_lines(run)}\n"
             "Expected the menu to go on until choice 5.")


def reply(program, answers, baseline):
    """What the program says after the last of `answers`, before it asks for the next menu choice:
    the lines of its console there that the run typing only 5 does not show (the menu itself)."""
    run = program.run(*answers, "5", "5")
    console = run.transcript
    where = 0
    for answer in answers:
        found = console.find(answer + "\n", where)
        if found < 0:
            return run, []
        where = found + len(answer) + 1
    end = console.rfind("5\n", where)
    part = console[where:end if end >= 0 else len(console)]
    part = part[: part.rfind("\n") + 1]  # without the prompt that asks for the choice
    return run, [line for line in lines(part) if line not in baseline]


@check("A wrong menu choice or an unknown title gets a message")
def says_why(program):
    baseline = set(lines(program.run("5", "5").transcript))
    for answers, what in ((["9"], "9 at the menu"), (["3", "Ulysses"], "3 and then a title that is not there"),
                          (["4", "Ulysses"], "4 and then a title that is not there")):
        run, said = reply(program, answers, baseline)
        if not said:
            fail(f"The check typed {run.typed}. After {what}, your program showed:\n{last_lines(run)}\n"
                 "It said nothing about the wrong answer: expected a message such as \"Please choose a "
                 "number from 1 to 5.\" or \"That book is not available.\"")
