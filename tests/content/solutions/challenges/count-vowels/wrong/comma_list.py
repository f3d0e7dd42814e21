# wrong: the vowels written with commas and spaces between them, which count too
# fails: Counts only a, e, i, o and u
# says: not vowels are counted too
def count_vowels(text):
    count = 0
    for character in text.lower():
        if character in "a, e, i, o, u":
            count += 1
    return count
