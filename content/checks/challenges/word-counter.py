# Word Counter: word_count(text) returns how many words text has, extra spaces not counting. Its own
# tests never repeat a word and use only spaces; these repeat words, split them with line breaks and
# tabs, and give text of blanks alone.

from kelvara_checklib import check, fail, show


def expect_count(program, text):
    result = program.call("word_count", text)
    expected = len(text.split())
    if isinstance(result, int) and not isinstance(result, bool) and result == expected:
        return
    mistake = None
    if not isinstance(result, int) or isinstance(result, bool):
        mistake = "Return the number of words as a whole number, not %s." % type(result).__name__
    elif result == len(set(text.split())) or result == len(set(text.lower().split())):
        mistake = "A word that comes twice is counted once: a set keeps one of each, so count the list itself."
    elif result == len([piece for piece in text.split(" ") if piece]) or result == len(text.split(" ")):
        mistake = ("Only spaces split the words here, but line breaks and tabs do too: "
                   "split() without an argument splits at all of them.")
    elif result == len([word for word in text.split() if word.isalpha()]):
        mistake = ("A word with a comma or a full stop next to it is still a word: count every piece "
                   "that split() gives.")
    elif result > expected:
        mistake = "Blanks are counted as words: split() without an argument leaves them out."
    fail("word_count(%s) returned %s; expected %d." % (show(text), show(result), expected), mistake)


@check("Counts a word each time it appears")
def repeated(program):
    for text in ("the cat and the hat", "yes yes yes", "Go go GO"):
        expect_count(program, text)


@check("Counts words split by line breaks and tabs")
def other_blanks(program):
    for text in ("one\ttwo\nthree\n", "first line\nsecond line", "a\n\nb"):
        expect_count(program, text)


@check("Text of blanks alone has no words")
def only_blanks(program):
    for text in ("     ", "\n", " \t \n "):
        expect_count(program, text)


@check("Counts words next to punctuation: word_count(\"Hello, world!\") is 2")
def punctuation(program):
    for text in ("Hello, world!", "Stop. Look, then go!"):
        expect_count(program, text)
