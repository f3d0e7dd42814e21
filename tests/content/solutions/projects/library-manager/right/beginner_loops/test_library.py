# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    def test_add_a_book(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        self.assertEqual(len(library.search("Dune")), 1)

    def test_search_by_author(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        library.add_book(Book("Emma", "Jane Austen"))
        result = library.search("Austen")
        self.assertEqual(len(result), 1)
        self.assertEqual(result[0].title, "Emma")

    def test_check_out(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        self.assertEqual(library.check_out("Dune"), True)

    def test_check_out_twice(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        library.check_out("Dune")
        self.assertEqual(library.check_out("Dune"), False)

    def test_return(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        library.check_out("Dune")
        self.assertEqual(library.return_book("Dune"), True)

    def test_return_a_book_that_is_not_out(self):
        library = Library()
        library.add_book(Book("Dune", "Frank Herbert"))
        self.assertEqual(library.return_book("Dune"), False)

    def test_check_out_unknown_book(self):
        library = Library()
        self.assertEqual(library.check_out("Nothing"), False)


if __name__ == "__main__":
    unittest.main()
