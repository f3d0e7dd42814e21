# right: titles matched in any case when lending, the catalog saved as a dictionary by title, a menu
# that asks again for an empty title and numbers what it finds
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


class Book:
    """
    A single book.

    It knows its title and author, and checked_out says whether it is lent out right now.
    """

    def __init__(self, title, author, checked_out=False):
        self.title = title
        self.author = author
        self.checked_out = checked_out

    def __repr__(self):
        return f"Book({self.title!r}, {self.author!r})"


class Library:
    """
    The catalog.

    It is responsible for the list of books and for the rules of lending:
    a book can only be lent when it is on the shelf.
    """

    def __init__(self):
        self.books = []

    def add_book(self, book):
        self.books.append(book)

    def find(self, title):
        wanted = title.strip().lower()
        matches = [book for book in self.books if book.title.lower() == wanted]
        return matches[0] if matches else None

    def search(self, text):
        needle = text.lower()
        return [b for b in self.books if needle in f"{b.title}\n{b.author}".lower()]

    def check_out(self, title):
        book = self.find(title)
        if book is not None and not book.checked_out:
            book.checked_out = True
            return True
        return False

    def return_book(self, title):
        book = self.find(title)
        if book is not None and book.checked_out:
            book.checked_out = False
            return True
        return False

    def save(self, path):
        catalog = {}
        for book in self.books:
            catalog[book.title] = {"author": book.author, "checked_out": book.checked_out}
        with open(path, mode="w", encoding="utf-8") as out:
            out.write(json.dumps(catalog, indent=2, sort_keys=True))


def load_library(path):
    library = Library()
    try:
        with open(path, encoding="utf-8") as source:
            catalog = json.load(source)
        for title, details in catalog.items():
            library.add_book(Book(title, details["author"], details["checked_out"]))
    except (FileNotFoundError, ValueError, AttributeError, KeyError, TypeError):
        return Library()
    return library


def ask(prompt):
    answer = input(prompt).strip()
    while not answer:
        print("Please type something.")
        answer = input(prompt).strip()
    return answer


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
            title = ask("Title: ")
            author = ask("Author: ")
            library.add_book(Book(title, author))
            print("Added", title)
        elif choice == "2":
            found = library.search(input("Search for: ").strip())
            for number, book in enumerate(found, start=1):
                print(f"{number}. {book.title} by {book.author}" + (" (checked out)" if book.checked_out else ""))
            print(len(found), "book(s) found")
        elif choice == "3":
            if library.check_out(input("Title: ")):
                print("Enjoy the book!")
            else:
                print("That book is not available.")
        elif choice == "4":
            if library.return_book(input("Title: ")):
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
