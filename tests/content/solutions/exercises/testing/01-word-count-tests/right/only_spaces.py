# right: more edges than asked, a text of spaces only among them
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_empty(self):
        self.assertEqual(word_count(""), 0)

    def test_only_spaces(self):
        self.assertEqual(word_count("     "), 0)

    def test_double_space(self):
        self.assertEqual(word_count("a  b"), 2)

    def test_lines(self):
        self.assertEqual(word_count("a\nb\n"), 2)

    def test_leading_spaces(self):
        self.assertEqual(word_count("   a b"), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
