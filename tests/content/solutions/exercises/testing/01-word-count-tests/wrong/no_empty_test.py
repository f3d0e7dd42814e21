# wrong: no test of an empty text
# fails: Your tests catch a word_count() that says an empty text
# says: Test an empty text
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_several_spaces(self):
        self.assertEqual(word_count("red   green"), 2)

    def test_two_lines(self):
        self.assertEqual(word_count("one\ntwo"), 2)

    def test_spaces_at_the_ends(self):
        self.assertEqual(word_count("  hi there "), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
