# wrong: never looks at the last letter
# fails: Counts vowels at both ends
# says: last letter is never counted
def count_vowels(text):
    count = 0
    for i in range(len(text) - 1):
        if text[i].lower() in "aeiou":
            count += 1
    return count
