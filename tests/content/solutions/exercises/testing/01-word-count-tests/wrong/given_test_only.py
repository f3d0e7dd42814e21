# wrong: no tests added to the one that is there
# fails: Your tests catch a word_count() that says an empty text
# says: none of them noticed
import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)



if __name__ == "__main__":
    unittest.main(exit=False)
