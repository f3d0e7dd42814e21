# right: the file handling in a module of its own (storage.py), Book.to_row/from_row, filter() in search
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import storage

CATALOG_FILE = "library.json"


class Book:
    """Data of one book: title, author, and on_loan (True while someone has it)."""

    def __init__(self, title, author, on_loan=False):
        self.title = title
        self.author = author
        self.on_loan = on_loan

    def to_row(self):
        return {"title": self.title, "author": self.author, "on_loan": self.on_loan}

    @classmethod
    def from_row(cls, row):
        return cls(row["title"], row["author"], bool(row.get("on_loan", False)))

    def matches(self, text):
        text = text.lower()
        return text in self.title.lower() or text in self.author.lower()


class Library:
    """Owns the books and the lending rules; saving goes through the storage module."""

    def __init__(self):
        self.books = []

    def _find(self, title):
        return next((book for book in self.books if book.title == title), None)

    def add_book(self, book):
        self.books.append(book)

    def search(self, text):
        return list(filter(lambda book: book.matches(text), self.books))

    def check_out(self, title):
        book = self._find(title)
        if book is None or book.on_loan:
            return False
        book.on_loan = True
        return True

    def return_book(self, title):
        book = self._find(title)
        if book is None or not book.on_loan:
            return False
        book.on_loan = False
        return True

    def save(self, path):
        storage.write_rows(path, [book.to_row() for book in self.books])


def load_library(path):
    library = Library()
    for row in storage.read_rows(path):
        try:
            library.add_book(Book.from_row(row))
        except (KeyError, TypeError, AttributeError):
            continue  # skip a damaged row, keep the rest
    return library


def main():
    library = load_library(CATALOG_FILE)
    while True:
        print()
        print("1. Add a book")
        print("2. Search")
        print("3. Check out a book")
        print("4. Return a book")
        print("5. Save and quit")
        choice = input("Choose 1-5: ").strip()
        if choice == "1":
            title = input("Title: ").strip()
            author = input("Author: ").strip()
            library.add_book(Book(title, author))
        elif choice == "2":
            for book in library.search(input("Search for: ").strip()):
                print(f"{book.title} by {book.author}")
        elif choice == "3":
            if library.check_out(input("Title: ").strip()):
                print("Enjoy the book!")
            else:
                print("That book is not available.")
        elif choice == "4":
            if library.return_book(input("Title: ").strip()):
                print("Thank you!")
            else:
                print("That book was not checked out.")
        elif choice == "5":
            library.save(CATALOG_FILE)
            print("Goodbye!")
            break
        else:
            print("Please choose a number from 1 to 5.")


if __name__ == "__main__":
    main()
