# wrong: name in place of title
# fails: Book's fields are title
# says: expected ['title', 'author', 'year', 'pages']
from dataclasses import dataclass


@dataclass
class Book:
    name: str
    author: str
    year: int
    pages: int = 0

    def label(self) -> str:
        return self.name + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
