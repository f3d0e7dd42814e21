# right: docstrings and Book's attributes, the rest as the starter has it
# right up to milestone: 1
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


class Book:
    """One book: its title, its author, and whether someone has borrowed it."""

    def __init__(self, title, author):
        self.title = title
        self.author = author
        self.checked_out = False


class Library:
    """The whole catalog: it adds books, finds them, and lends them out and takes them back."""

    def __init__(self):
        self.books = []

    def add_book(self, book):
        # Milestone 2: add the book to the catalog
        pass

    def search(self, text):
        # Milestone 2: return the books whose title or author contains text,
        # whatever its upper and lower case
        return []

    def check_out(self, title):
        # Milestone 2: lend the book with this title; return True when it was
        # there to lend, False when it is unknown or already checked out
        return False

    def return_book(self, title):
        # Milestone 2: take the book back; return True when it was checked out
        return False

    def save(self, path):
        # Milestone 3: write the catalog to the file at path as JSON
        pass


def load_library(path):
    # Milestone 3: read a catalog that Library.save wrote; a missing or broken
    # file gives an empty library
    return Library()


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
