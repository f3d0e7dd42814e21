import json

CATALOG_FILE = "library.json"


class Book:
    """A book in the catalog: its title, its author and whether it is checked out."""

    def __init__(self, title, author, checked_out=False):
        self.title = title
        self.author = author
        self.checked_out = checked_out


class Library:
    """Keeps the catalog of books, finds them, lends them out and takes them back."""

    def __init__(self):
        self.books = []

    def add_book(self, book):
        if not book.title:
            raise ValueError("A book needs a title.")
        self.books.append(book)

    def find(self, title):
        for book in self.books:
            if book.title.lower() == title.lower():
                return book
        return None

    def search(self, text):
        text = text.lower()
        return [book for book in self.books if text in book.title.lower() or text in book.author.lower()]

    def check_out(self, title):
        book = self.find(title)
        if book is None or book.checked_out:
            return False
        book.checked_out = True
        return True

    def return_book(self, title):
        book = self.find(title)
        if book is None or not book.checked_out:
            return False
        book.checked_out = False
        return True

    def save(self, path):
        with open(path, "w", encoding="utf-8") as file:
            json.dump([vars(book) for book in self.books], file, indent=2)


def load_library(path):
    library = Library()
    try:
        with open(path, encoding="utf-8") as file:
            rows = json.load(file)
    except (FileNotFoundError, json.JSONDecodeError):
        return library
    for row in rows if isinstance(rows, list) else []:
        try:
            library.add_book(Book(row["title"], row["author"], bool(row.get("checked_out"))))
        except (KeyError, TypeError, ValueError):
            pass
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
            try:
                library.add_book(Book(title, author))
            except ValueError as error:
                print(error)
        elif choice == "2":
            for book in library.search(input("Search for: ").strip()):
                state = "out" if book.checked_out else "in"
                print(f"{book.title} by {book.author} ({state})")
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
