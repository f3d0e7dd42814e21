# wrong: counts y as a vowel
# fails: Counts vowels in a word
# says: returned 2
def count_vowels(text):
    return sum(1 for c in text.lower() if c in "aeiouy")
