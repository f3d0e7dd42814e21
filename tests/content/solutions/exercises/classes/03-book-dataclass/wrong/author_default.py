# wrong: a default author too
# fails: pages is 0 when it is not given
# says: the task asks for it to be given
from dataclasses import dataclass


@dataclass
class Book:
    title: str
    author: str = "unknown"
    year: int = 0
    pages: int = 0

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
