# wrong: no test with spaces at the ends
# fails: Your tests catch a word_count() that counts one word too many
# says: spaces at its ends
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_empty_text(self):
        self.assertEqual(word_count(""), 0)

    def test_several_spaces(self):
        self.assertEqual(word_count("red   green"), 2)

    def test_two_lines(self):
        self.assertEqual(word_count("one\ntwo"), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
