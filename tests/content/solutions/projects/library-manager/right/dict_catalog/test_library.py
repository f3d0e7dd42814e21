# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


def make_library():
    library = Library()
    library.add_book(Book("Dune", "Frank Herbert"))
    library.add_book(Book("Emma", "Jane Austen"))
    return library


class SearchTests(unittest.TestCase):
    def test_a_new_library_finds_nothing(self):
        assert Library().search("Dune") == []

    def test_finds_by_title(self):
        titles = [book.title for book in make_library().search("Emma")]
        assert titles == ["Emma"]

    def test_finds_by_author_in_lower_case(self):
        titles = [book.title for book in make_library().search("herbert")]
        assert titles == ["Dune"]


class LendingTests(unittest.TestCase):
    def test_check_out_and_return(self):
        library = make_library()
        assert library.check_out("Dune")
        assert library.return_book("Dune")

    def test_cannot_check_out_twice(self):
        library = make_library()
        library.check_out("Dune")
        assert not library.check_out("Dune")

    def test_unknown_title(self):
        library = make_library()
        assert not library.check_out("Ulysses")
        assert not library.return_book("Ulysses")


if __name__ == "__main__":
    unittest.main()
