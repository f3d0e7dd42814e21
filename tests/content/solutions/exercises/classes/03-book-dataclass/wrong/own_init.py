# wrong: an __init__ of its own in place of fields
# fails: Book's fields are title
# says: Write each field on a line of its own
from dataclasses import dataclass


@dataclass
class Book:
    def __init__(self, title, author, year, pages=0):
        self.title = title
        self.author = author
        self.year = year
        self.pages = pages

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
