# right: every case in one test
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_edges(self):
        self.assertEqual(word_count(""), 0)
        self.assertEqual(word_count("a  b   c"), 3)
        self.assertEqual(word_count("first line\nsecond line"), 4)
        self.assertEqual(word_count(" padded "), 1)


if __name__ == "__main__":
    unittest.main(exit=False)
