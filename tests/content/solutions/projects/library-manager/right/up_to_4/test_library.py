# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        self.library.add_book(Book("Dune", "Frank Herbert"))
        self.library.add_book(Book("Emma", "Jane Austen"))

    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    def test_search_finds_a_title_or_an_author_in_any_case(self):
        self.assertEqual([book.title for book in self.library.search("dune")], ["Dune"])
        self.assertEqual([book.title for book in self.library.search("AUSTEN")], ["Emma"])

    def test_a_book_is_lent_once_until_it_is_returned(self):
        self.assertTrue(self.library.check_out("Dune"))
        self.assertFalse(self.library.check_out("Dune"))
        self.assertTrue(self.library.return_book("Dune"))
        self.assertTrue(self.library.check_out("Dune"))

    def test_unknown_titles_are_neither_lent_nor_returned(self):
        self.assertFalse(self.library.check_out("Ulysses"))
        self.assertFalse(self.library.return_book("Ulysses"))

    def test_a_book_on_the_shelf_cannot_be_returned(self):
        self.assertFalse(self.library.return_book("Emma"))


if __name__ == "__main__":
    unittest.main()
