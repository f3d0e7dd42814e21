# wrong: prints the counts to look at, and asserts nothing
# fails: Your tests catch a word_count() that says an empty text
# says: none of them noticed
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    def test_edges(self):
        print(word_count(""))
        print(word_count("red   green"))
        print(word_count("one\ntwo"))
        print(word_count("  hi there "))


if __name__ == "__main__":
    unittest.main(exit=False)
