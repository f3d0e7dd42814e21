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

    def test_check_out_and_return(self):
        self.assertTrue(self.library.check_out("Dune"))
        self.assertTrue(self.library.return_book("Dune"))

    def test_unknown_title(self):
        self.assertFalse(self.library.check_out("Ulysses"))

    def test_check_out_twice(self):
        self.library.check_out("Dune")
        self.assertTrue(self.library.check_out("Dune"))


if __name__ == "__main__":
    unittest.main()
