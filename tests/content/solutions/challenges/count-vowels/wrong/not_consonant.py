# wrong: counts everything that is not a consonant
# fails: Counts only a, e, i, o and u
# says: count_vowels('Hello, World!') returned 6
def count_vowels(text):
    count = 0
    for character in text.lower():
        if character not in "bcdfghjklmnpqrstvwxyz":
            count += 1
    return count
