# right: assertTrue() with ==, and a second class of tests
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_nothing(self):
        self.assertTrue(word_count("") == 0)


class SpacingTests(unittest.TestCase):
    def test_many_spaces(self):
        self.assertTrue(word_count("one  two") == 2)

    def test_line_break(self):
        self.assertTrue(word_count("one\ntwo\nthree") == 3)

    def test_ends(self):
        self.assertTrue(word_count("\tend ") == 1)


if __name__ == "__main__":
    unittest.main(exit=False)
