# right: a dictionary keyed by title, an "available" flag, the catalog saved under a "books" key,
# and a menu rewritten with a function per choice
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


class Book:
    """Knows its own title and author, and whether it is on the shelf (available) or lent out."""

    def __init__(self, title, author):
        self.title = title
        self.author = author
        self.available = True

    def to_dict(self):
        return {"title": self.title, "author": self.author, "available": self.available}


class Library:
    """Responsible for the catalog: adding books, searching them, and lending and taking them back."""

    def __init__(self):
        self.books = {}

    def add_book(self, book):
        self.books[book.title] = book

    def search(self, text):
        text = text.casefold()
        return [book for book in self.books.values()
                if text in book.title.casefold() or text in book.author.casefold()]

    def check_out(self, title):
        book = self.books.get(title)
        if book and book.available:
            book.available = False
            return True
        return False

    def return_book(self, title):
        book = self.books.get(title)
        if book and not book.available:
            book.available = True
            return True
        return False

    def save(self, path):
        with open(path, "w", encoding="utf-8") as file:
            json.dump({"books": [book.to_dict() for book in self.books.values()]}, file,
                      ensure_ascii=False, indent=4)


def load_library(path):
    library = Library()
    try:
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
        for entry in data["books"]:
            book = Book(entry["title"], entry["author"])
            book.available = entry["available"]
            library.add_book(book)
    except FileNotFoundError:
        pass
    except (json.JSONDecodeError, KeyError, TypeError):
        print("Could not read", path, "- starting with an empty catalog.")
        return Library()
    return library


def add(library):
    title = input("Title: ").strip()
    author = input("Author: ").strip()
    if not title or not author:
        print("A book needs a title and an author.")
        return
    library.add_book(Book(title, author))
    print(f"Added {title}.")


def search(library):
    found = library.search(input("Search for: ").strip())
    if not found:
        print("No books found.")
    for book in found:
        state = "available" if book.available else "checked out"
        print(f"- {book.title} by {book.author} ({state})")


def lend(library):
    title = input("Title to check out: ").strip()
    print("Enjoy the book!" if library.check_out(title) else "Sorry, that book cannot be checked out.")


def take_back(library):
    title = input("Title to return: ").strip()
    print("Thanks for returning it." if library.return_book(title) else "That book is not out.")


def main():
    library = load_library(CATALOG_FILE)
    actions = {"1": add, "2": search, "3": lend, "4": take_back}
    while True:
        print("\n1) Add  2) Search  3) Check out  4) Return  5) Save and quit")
        choice = input("> ").strip()
        if choice == "5":
            library.save(CATALOG_FILE)
            print("Saved. Bye!")
            break
        if choice in actions:
            actions[choice](library)
        else:
            print("Unknown choice, type a number from 1 to 5.")


if __name__ == "__main__":
    main()
