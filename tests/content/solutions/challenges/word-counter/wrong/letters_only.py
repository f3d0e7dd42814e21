# wrong: counts only the words made of letters
# fails: Counts words next to punctuation
# says: still a word
def word_count(text):
    return len([word for word in text.split() if word.isalpha()])
