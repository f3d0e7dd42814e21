# right: a table of cases in subTest()
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_table(self):
        cases = [("", 0), ("red   green", 2), ("one\ntwo", 2), ("  hi there ", 2), ("word", 1)]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(word_count(text), expected)


if __name__ == "__main__":
    unittest.main(exit=False)
