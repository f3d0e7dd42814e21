# wrong: plain asserts below the class, which unittest does not run as tests
# fails: Your tests catch a word_count() that says an empty text
# says: Keep your checks inside test methods
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)


assert word_count("") == 0
assert word_count("red   green") == 2
assert word_count("one\ntwo") == 2
assert word_count("  hi there ") == 2


if __name__ == "__main__":
    unittest.main(exit=False)
