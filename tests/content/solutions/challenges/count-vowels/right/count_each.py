# right: str.count() for each vowel
def count_vowels(text):
    lower = text.lower()
    return sum(lower.count(vowel) for vowel in "aeiou")
