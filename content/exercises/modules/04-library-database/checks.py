# Fix the bug, in sqlite3: add_book() gives its values in another order than the table's columns
# (title, year, author for title, author, year), so the year column holds the author. books_since() then
# compares names with a year and lists every book, ordered by author. The checks build libraries with
# the learner's own make_library() and add_book(), then read the table and call books_since().

from kelvara_checklib import LearnerCrash, check, fail, show

BOOKS = (("Dune", "Frank Herbert", 1965), ("Neuromancer", "William Gibson", 1984),
         ("Hyperion", "Dan Simmons", 1989), ("The Hitchhiker's Guide to the Galaxy", "Douglas Adams", 1979),
         ("Kindred", "Octavia E. Butler", 1979), ("Parable of the Sower", "Octavia E. Butler", 1993))


def _library(program, books):
    library = program.call("make_library")
    for title, author, year in books:
        program.call("add_book", library, title, author, year)
    return library


def _stored(program, books):
    """What the table holds after add_book() of each of `books`, read by the columns' names."""
    library = _library(program, books)
    try:
        rows = library.execute("SELECT title, author, year FROM books").fetchall()
    except Exception as error:
        fail("The check could not read the table books with its columns title, author and year (%s: %s): "
             "keep the table as make_library() makes it." % (type(error).__name__, error))
    return rows


@check("add_book() stores each title, author and year in their own columns")
def stores(program):
    for book in BOOKS[:3]:
        rows = _stored(program, [book])
        if rows == [tuple(book)]:
            continue
        title, author, year = book
        mistake = None
        if rows and len(rows[0]) == 3 and rows[0][1] in (year, str(year)):
            mistake = ("The values are given in another order than the table's columns: the table has title, "
                       "author, year, so give (title, author, year).")
        elif rows and len(rows[0]) == 3 and rows[0][0] == author:
            mistake = "The title and the author are swapped: give (title, author, year)."
        fail(f"After add_book(library, {show(title)}, {show(author)}, {year}), the table books holds "
             f"{show(rows)}, read as (title, author, year); expected {show([tuple(book)])}.", mistake)


@check("Keeps a title with an apostrophe as it is")
def apostrophe(program):
    books = BOOKS[3:4]
    try:
        rows = _stored(program, books)
    except LearnerCrash as crash:
        if type(crash.error).__name__ == "OperationalError":
            fail(f"add_book() of {show(books[0])} stopped with {type(crash.error).__name__}: {crash.error}.",
                 "The title was glued into the SQL text, where its apostrophe ends a quote: write a ? for each "
                 "value and give the values in a tuple, as the exercise does.")
        raise
    if rows != [tuple(books[0])]:
        fail(f"After add_book() of {show(books[0])}, the table books holds {show(rows)}; expected "
             f"{show([tuple(books[0])])}.")


YEAR_OF = {title: year for title, author, year in BOOKS}


def _since(program, year):
    """books_since(library, year) on a library of all of BOOKS: the titles from that year on, by year (books
    of one year in any order)."""
    library = _library(program, BOOKS)
    result = program.call("books_since", library, year)
    wanted = [title for title, author, book_year in sorted(BOOKS, key=lambda book: book[2]) if book_year >= year]
    titles = result if isinstance(result, list) and all(isinstance(title, str) for title in result) else None
    if titles is not None and sorted(titles) == sorted(wanted) and all(
            YEAR_OF[a] <= YEAR_OF[b] for a, b in zip(titles, titles[1:])):
        return
    mistake = None
    if isinstance(result, list) and result and isinstance(result[0], tuple):
        mistake = "It returns the rows as tuples: return only each row's title, row[0]."
    elif titles is not None and sorted(titles) == sorted(wanted):
        mistake = "The titles are there, in another order: the oldest book comes first, ORDER BY year."
    elif titles is not None and set(wanted) < set(titles):
        mistake = ("It also lists books from before that year: it looks like the year column does not hold the "
                   "years (see the first check).")
    elif titles is not None and set(titles) < set(wanted) and all(YEAR_OF[t] != year for t in titles):
        mistake = f"The books from {year} itself are missing: from that year on includes the year, >=."
    fail(f"With the six books of the check's library, books_since(library, {year}) returned {show(result)}; "
         f"expected {show(wanted)}.", mistake)


@check("books_since() lists the books from that year on, the oldest first")
def since(program):
    _since(program, 1980)
    _since(program, 1979)


@check("books_since() gives every book for an early year, and none for a late one")
def edges(program):
    _since(program, 1900)
    _since(program, 2000)
