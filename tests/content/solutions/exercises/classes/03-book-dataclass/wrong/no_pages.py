# wrong: no pages field at all
# fails: Book's fields are title
# says: expected
from dataclasses import dataclass


@dataclass
class Book:
    title: str
    author: str
    year: int

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))

