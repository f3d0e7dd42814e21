# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        self.library.add_book(Book("Dune", "Frank Herbert"))
        self.library.add_book(Book("Emma", "Jane Austen"))

    def test_search(self):
        print(self.library.search("emma"))

    def test_check_out(self):
        print(self.library.check_out("Dune"))
        print(self.library.check_out("Dune"))

    def test_unknown(self):
        print(self.library.check_out("Ulysses"))


if __name__ == "__main__":
    unittest.main()
