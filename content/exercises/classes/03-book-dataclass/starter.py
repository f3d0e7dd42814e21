from dataclasses import dataclass


@dataclass
class Book:
    # The fields, each with its type hint: title, author, year, and pages, which is 0 when not given.
    ...  # your code here

    def label(self) -> str:
        return self.title + " by " + self.author + " (" + str(self.year) + ")"


book = Book("Dune", "Frank Herbert", 1965)
print(book)
print(book.label())
print(book == Book("Dune", "Frank Herbert", 1965))
print(Book("Kindred", "Octavia E. Butler", 1979, pages=264).pages, book.pages)
