# Count the Vowels: count_vowels(text) counts a, e, i, o and u in any case. Its own tests use single
# words ("python", "EDUCATION", "rhythm"); these repeat vowels, put them at both ends, and add
# spaces, punctuation, digits and y, which are not vowels.

from kelvara_checklib import check, fail, show

VOWELS = "aeiou"


def vowels_in(text):
    return sum(1 for character in text.lower() if character in VOWELS)


def expect_count(program, text):
    result = program.call("count_vowels", text)
    expected = vowels_in(text)
    if isinstance(result, int) and not isinstance(result, bool) and result == expected:
        return
    lowered = text.lower()
    mistake = None
    if not isinstance(result, int) or isinstance(result, bool):
        mistake = "Return the count as a whole number, not %s." % type(result).__name__
    elif result == len({character for character in lowered if character in VOWELS}):
        mistake = "Each vowel is counted once only: add one for every vowel letter, however often it comes."
    elif text and result == vowels_in(text[1:]) and lowered[0] in VOWELS:
        mistake = "The first letter is never counted: the loop must start at the first character."
    elif text and result == vowels_in(text[:-1]) and lowered[-1] in VOWELS:
        mistake = "The last letter is never counted: range(len(text) - 1) stops one letter too early."
    elif result == sum(1 for character in text if character in VOWELS):
        mistake = "Capital vowels are missed: lower-case the text first, or test against \"aeiouAEIOU\"."
    elif result == expected + lowered.count("y"):
        mistake = "y is counted too, but only a, e, i, o and u are vowels here."
    elif result > expected:
        mistake = ("Characters that are not vowels are counted too: test each character with "
                   "character in \"aeiou\" (no spaces or commas in that text).")
    fail("count_vowels(%s) returned %s; expected %d." % (show(text), show(result), expected), mistake)


@check("Counts a vowel each time it appears: count_vowels(\"banana\") is 3")
def repeated(program):
    for text in ("banana", "Mississippi", "aaa"):
        expect_count(program, text)


@check("Counts vowels at both ends, capitals too: count_vowels(\"Idea\") is 3")
def both_ends(program):
    for text in ("Amber", "Tofu", "Idea", "AEIOU aeiou"):
        expect_count(program, text)


@check("Counts only a, e, i, o and u: not y, spaces or punctuation")
def only_vowels(program):
    for text in ("Hello, World!", "Why try yoga?", "Room 101, floor 2", ""):
        expect_count(program, text)
