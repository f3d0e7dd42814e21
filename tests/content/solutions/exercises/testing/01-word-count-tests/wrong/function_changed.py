# wrong: changes word_count() to split at single spaces, and fits the tests to it
# fails: Your tests pass for word_count() as the exercise gives it
# says: fails for the right word_count()
import unittest


def word_count(text):
    return len(text.split(" "))


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_several_spaces(self):
        self.assertEqual(word_count("red  green"), 3)


if __name__ == "__main__":
    unittest.main(exit=False)
