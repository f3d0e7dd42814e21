# wrong: no test with several spaces between words
# fails: Your tests catch a word_count() that counts an extra word for each extra space
# says: several spaces between two words
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_empty_text(self):
        self.assertEqual(word_count(""), 0)

    def test_two_lines(self):
        self.assertEqual(word_count("one\ntwo"), 2)

    def test_spaces_at_the_ends(self):
        self.assertEqual(word_count("  hi there "), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
