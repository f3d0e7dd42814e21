# Tests for the library. "Run tests" runs every test_ method here.

import os
import tempfile
import unittest

from main import Book, Library, load_library


class LibraryTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shelf = [("Dune", "Frank Herbert"), ("Emma", "Jane Austen"), ("Dune Messiah", "Frank Herbert")]

    def setUp(self):
        self.library = Library()
        for title, author in self.shelf:
            self.library.add_book(Book(title, author))

    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    def test_search(self):
        for text, titles in [("dune", {"Dune", "Dune Messiah"}), ("AUSTEN", {"Emma"}), ("Zola", set())]:
            with self.subTest(text=text):
                self.assertEqual({book.title for book in self.library.search(text)}, titles)

    def test_lending(self):
        self.assertTrue(self.library.check_out("Emma"))
        self.assertFalse(self.library.check_out("Emma"), "lent twice")
        self.assertTrue(self.library.return_book("Emma"))

    def test_unknown_titles(self):
        for title in ("Ulysses", "", "dune messiah!"):
            self.assertFalse(self.library.check_out(title))
            self.assertFalse(self.library.return_book(title))

    def test_saved_and_loaded(self):
        self.library.check_out("Dune")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "catalog.json")
            self.library.save(path)
            loaded = load_library(path)
        self.assertEqual(len(loaded.search("")), 3)
        self.assertFalse(loaded.check_out("Dune"))

    def test_missing_file_gives_an_empty_library(self):
        self.assertEqual(load_library("no-such-file.json").search(""), [])


if __name__ == "__main__":
    unittest.main()
