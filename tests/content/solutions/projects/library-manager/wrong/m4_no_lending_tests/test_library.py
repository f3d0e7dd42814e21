# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        self.library.add_book(Book("Dune", "Frank Herbert"))
        self.library.add_book(Book("Emma", "Jane Austen"))

    def test_search_by_title(self):
        self.assertEqual([book.title for book in self.library.search("emma")], ["Emma"])

    def test_search_by_author(self):
        self.assertEqual(len(self.library.search("Herbert")), 1)


if __name__ == "__main__":
    unittest.main()
