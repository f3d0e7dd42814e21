# wrong: a test expects a second check-out to work
# milestone: 4
# fails: The tests in test_library.py all pass
# says: did not pass on your own code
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
        self.books.append(book)

    def search(self, text):
        found = []
        for book in self.books:
            if text.lower() in book.title.lower() or text.lower() in book.author.lower():
                found.append(book)
        return found

    def check_out(self, title):
        for book in self.books:
            if book.title == title:
                if book.checked_out:
                    return False
                book.checked_out = True
                return True
        return False

    def return_book(self, title):
        for book in self.books:
            if book.title == title and book.checked_out:
                book.checked_out = False
                return True
        return False

    def save(self, path):
        data = []
        for book in self.books:
            data.append({"title": book.title, "author": book.author, "checked_out": book.checked_out})
        with open(path, "w", encoding="utf-8") as file:
            json.dump(data, file)


def load_library(path):
    library = Library()
    try:
        with open(path, encoding="utf-8") as file:
            data = json.load(file)
    except FileNotFoundError:
        return library
    except json.JSONDecodeError:
        print("The catalog file is broken; starting with an empty library.")
        return library
    for item in data:
        book = Book(item["title"], item["author"])
        book.checked_out = item["checked_out"]
        library.add_book(book)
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
