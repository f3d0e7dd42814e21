# wrong: returns inside the loop, after the first letter
# fails: Counts vowels in a word
# says: returned 0
def count_vowels(text):
    count = 0
    for character in text.lower():
        if character in "aeiou":
            count += 1
        return count
