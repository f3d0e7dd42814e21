# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    # Milestone 4: add tests for adding, searching, checking out and returning
    # books, and for edge cases such as an unknown title or a book that is
    # already checked out.


if __name__ == "__main__":
    unittest.main()
