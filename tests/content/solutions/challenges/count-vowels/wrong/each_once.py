# wrong: counts each vowel once, however often it comes
# fails: Counts a vowel each time
# says: counted once only
def count_vowels(text):
    count = 0
    for vowel in "aeiou":
        if vowel in text.lower():
            count += 1
    return count
