# wrong: a set keeps each vowel once
# fails: Counts a vowel each time
# says: counted once only
def count_vowels(text):
    return len(set(c for c in text.lower() if c in "aeiou"))
