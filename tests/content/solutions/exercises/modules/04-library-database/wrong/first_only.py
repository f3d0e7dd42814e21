# wrong: the fix, but fetchone() gives only the first book
# fails: books_since() lists the books from that year on
# says: expected
import sqlite3


def make_library():
    connection = sqlite3.connect(":memory:")
    connection.execute("CREATE TABLE books (title TEXT, author TEXT, year INTEGER)")
    return connection


def add_book(connection, title, author, year):
    connection.execute("INSERT INTO books VALUES (?, ?, ?)", (title, author, year))


# The titles of the books from that year on, the oldest first.
def books_since(connection, year):
    row = connection.execute("SELECT title FROM books WHERE year >= ? ORDER BY year", (year,)).fetchone()
    titles = []
    if row:
        titles.append(row[0])
    return titles


library = make_library()
add_book(library, "Dune", "Frank Herbert", 1965)
add_book(library, "Neuromancer", "William Gibson", 1984)
add_book(library, "Hyperion", "Dan Simmons", 1989)
print(books_since(library, 1980))
