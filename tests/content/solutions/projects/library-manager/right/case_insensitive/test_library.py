# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class EverydayActions(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        for title, author in [("Dune", "Frank Herbert"), ("Emma", "Jane Austen"), ("Persuasion", "Jane Austen")]:
            self.library.add_book(Book(title, author))

    def titles(self, text):
        return sorted(book.title for book in self.library.search(text))

    def test_search_by_author(self):
        self.assertEqual(self.titles("austen"), ["Emma", "Persuasion"])

    def test_search_by_part_of_a_title(self):
        self.assertEqual(self.titles("UN"), ["Dune"])

    def test_check_out_then_return(self):
        self.assertTrue(self.library.check_out("Persuasion"))
        self.assertTrue(self.library.return_book("Persuasion"))
        self.assertTrue(self.library.check_out("Persuasion"))

    def test_title_in_any_case(self):
        self.assertTrue(self.library.check_out("dune"))


class EdgeCases(unittest.TestCase):
    def setUp(self):
        self.library = Library()
        self.library.add_book(Book("Dune", "Frank Herbert"))

    def test_already_checked_out(self):
        self.library.check_out("Dune")
        self.assertFalse(self.library.check_out("Dune"))

    def test_returned_twice(self):
        self.library.check_out("Dune")
        self.library.return_book("Dune")
        self.assertFalse(self.library.return_book("Dune"))

    def test_unknown_title(self):
        self.assertIs(self.library.return_book("Ulysses"), False)

    def test_empty_search_finds_everything(self):
        self.assertEqual(len(self.library.search("")), 1)


if __name__ == "__main__":
    unittest.main()
