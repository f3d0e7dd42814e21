# wrong: expects an empty text to have one word
# fails: Your tests pass for word_count() as the exercise gives it
# says: fails for the right word_count()
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_empty_text(self):
        self.assertEqual(word_count(""), 1)

    def test_several_spaces(self):
        self.assertEqual(word_count("red   green"), 2)

    def test_two_lines(self):
        self.assertEqual(word_count("one\ntwo"), 2)

    def test_spaces_at_the_ends(self):
        self.assertEqual(word_count("  hi there "), 2)


if __name__ == "__main__":
    unittest.main(exit=False)
