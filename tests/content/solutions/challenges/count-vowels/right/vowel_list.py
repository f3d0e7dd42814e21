# right: a list of vowels and a length, with a try below
def count_vowels(sentence):
    vowels = ["a", "e", "i", "o", "u"]
    found = [letter for letter in sentence.lower() if letter in vowels]
    return len(found)


print(count_vowels("Hello there"))
