# wrong: the new methods do not start with test, so unittest never runs them
# fails: Your tests catch a word_count() that says an empty text
# says: none of them noticed
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def check_empty_text(self):
        self.assertEqual(word_count(""), 0)

    def check_several_spaces(self):
        self.assertEqual(word_count("red   green"), 2)

    def check_two_lines(self):
        self.assertEqual(word_count("one\ntwo"), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
