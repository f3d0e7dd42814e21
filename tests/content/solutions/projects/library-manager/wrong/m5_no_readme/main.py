# wrong: the README deleted
# milestone: 5
# fails: README.md has no TODO left
# says: no README.md
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


# milestone 1
class Book:
    """A book in the catalog: its title, its author and whether it is checked out."""

    # milestone 1
    def __init__(self, title, author, checked_out=False):
        self.title = title
        self.author = author
        self.checked_out = checked_out


# milestone 1
class Library:
    """Keeps the catalog of books, finds them, lends them out and takes them back."""

    def __init__(self):
        self.books = []

    # milestone 2
    def add_book(self, book):
        self.books.append(book)

    # milestone 2
    def find(self, title):
        for book in self.books:
            if book.title == title:
                return book
        return None

    # milestone 2
    def search(self, text):
        text = text.lower()
        return [book for book in self.books if text in book.title.lower() or text in book.author.lower()]

    # milestone 2
    def check_out(self, title):
        book = self.find(title)
        if book is None or book.checked_out:
            return False
        book.checked_out = True
        return True

    # milestone 2
    def return_book(self, title):
        book = self.find(title)
        if book is None or not book.checked_out:
            return False
        book.checked_out = False
        return True

    # milestone 3
    def save(self, path):
        rows = [{"title": b.title, "author": b.author, "checked_out": b.checked_out} for b in self.books]
        with open(path, "w", encoding="utf-8") as file:
            json.dump(rows, file, indent=2)


# milestone 3
def load_library(path):
    library = Library()
    try:
        with open(path, encoding="utf-8") as file:
            rows = json.load(file)
    except (OSError, ValueError):
        return library
    for row in rows:
        library.add_book(Book(row["title"], row["author"], row["checked_out"]))
    return library


# milestone 3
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
