# right: a beginner's long hand: index loops, a status text "in"/"out", json.dumps written by hand, a
# broad except, and a library.json left in the workspace by the learner's own runs
# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


class Book:
    """A Book remembers its title, its author and its status: "in" on the shelf or "out" when lent."""

    def __init__(self, title, author):
        self.title = title
        self.author = author
        self.status = "in"


class Library:
    """The Library has the list of all books and does everything with them: add, search, lend, return."""

    def __init__(self):
        self.books = []

    def add_book(self, book):
        self.books = self.books + [book]

    def search(self, text):
        results = []
        wanted = text.lower()
        for i in range(len(self.books)):
            book = self.books[i]
            title = book.title.lower()
            author = book.author.lower()
            if title.find(wanted) != -1:
                results.append(book)
            elif author.find(wanted) != -1:
                results.append(book)
        return results

    def check_out(self, title):
        for i in range(len(self.books)):
            if self.books[i].title == title:
                if self.books[i].status == "in":
                    self.books[i].status = "out"
                    return True
                else:
                    return False
        return False

    def return_book(self, title):
        for i in range(len(self.books)):
            if self.books[i].title == title:
                if self.books[i].status == "out":
                    self.books[i].status = "in"
                    return True
                else:
                    return False
        return False

    def save(self, path):
        all_books = []
        for book in self.books:
            all_books.append([book.title, book.author, book.status])
        text = json.dumps(all_books)
        file = open(path, "w", encoding="utf-8")
        file.write(text)
        file.close()


def load_library(path):
    library = Library()
    try:
        file = open(path, encoding="utf-8")
        text = file.read()
        file.close()
        all_books = json.loads(text)
        for row in all_books:
            book = Book(row[0], row[1])
            book.status = row[2]
            library.add_book(book)
    except Exception:
        library = Library()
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
            if title == "":
                print("The title cannot be empty.")
            else:
                library.add_book(Book(title, author))
                print("Book added.")
        elif choice == "2":
            results = library.search(input("Search for: ").strip())
            if len(results) == 0:
                print("Nothing found.")
            for book in results:
                print(book.title + " by " + book.author + " (" + book.status + ")")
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
