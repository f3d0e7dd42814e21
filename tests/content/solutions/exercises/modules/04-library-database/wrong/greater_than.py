# wrong: the fix, but > leaves out the books of that year
# fails: books_since() lists the books from that year on
# says: from that year on includes the year
import sqlite3


def make_library():
    connection = sqlite3.connect(":memory:")
    connection.execute("CREATE TABLE books (title TEXT, author TEXT, year INTEGER)")
    return connection


def add_book(connection, title, author, year):
    connection.execute("INSERT INTO books VALUES (?, ?, ?)", (title, author, year))


# The titles of the books from that year on, the oldest first.
def books_since(connection, year):
    rows = connection.execute("SELECT title FROM books WHERE year > ? ORDER BY year", (year,))
    titles = []
    for row in rows:
        titles.append(row[0])
    return titles


library = make_library()
add_book(library, "Dune", "Frank Herbert", 1965)
add_book(library, "Neuromancer", "William Gibson", 1984)
add_book(library, "Hyperion", "Dan Simmons", 1989)
print(books_since(library, 1980))
