# right: a set of vowels and casefold()
VOWELS = {"a", "e", "i", "o", "u"}


def count_vowels(text):
    total = 0
    for ch in text.casefold():
        total += ch in VOWELS
    return total
