# right: the module's name before dataclass, and comments for the fields
import dataclasses


@dataclasses.dataclass
class Book:
    title: str  # the book's title
    author: str  # who wrote it
    year: int  # when it came out
    pages: int = 0  # 0 when we do not know

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
