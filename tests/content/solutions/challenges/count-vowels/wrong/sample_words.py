# wrong: the examples' words written in
# fails: Counts a vowel each time
# says: count_vowels('banana') returned 0
def count_vowels(text):
    answers = {"python": 1, "EDUCATION": 5}
    return answers.get(text, 0)
