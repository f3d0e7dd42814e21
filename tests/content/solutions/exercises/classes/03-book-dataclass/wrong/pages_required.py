# wrong: pages has no default
# fails: pages is 0 when it is not given
# says: pages has no default value
from dataclasses import dataclass


@dataclass
class Book:
    title: str
    author: str
    year: int
    pages: int

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965, 0)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
