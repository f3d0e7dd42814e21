# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        self.library.add_book(Book("Dune", "Frank Herbert"))

    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    # milestone 4
    def test_search_finds_an_added_book_by_its_author(self):
        self.assertEqual([book.title for book in self.library.search("herbert")], ["Dune"])

    # milestone 4
    def test_a_book_can_be_checked_out_and_returned(self):
        self.assertTrue(self.library.check_out("Dune"))
        self.assertTrue(self.library.return_book("Dune"))

    # milestone 4
    def test_a_book_that_is_checked_out_is_not_lent_again(self):
        self.library.check_out("Dune")
        self.assertFalse(self.library.check_out("Dune"))

    # milestone 4
    def test_an_unknown_title_is_not_lent(self):
        self.assertFalse(self.library.check_out("Ulysses"))


if __name__ == "__main__":
    unittest.main()
