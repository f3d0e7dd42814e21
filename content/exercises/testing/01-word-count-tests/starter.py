import unittest


def word_count(text):
    return len(text.split())


class WordCountTests(unittest.TestCase):
    def test_two_words(self):
        self.assertEqual(word_count("hello world"), 2)

    # Add your tests here: an empty text, several spaces between words,
    # words on two lines, and spaces at the ends of the text.


# Runs the tests and shows what they found; exit=False lets the program go on afterwards.
if __name__ == "__main__":
    unittest.main(exit=False)
