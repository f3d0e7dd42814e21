# wrong: counts the spaces and adds one
# fails: Ignores extra spaces
# says: expected 2
def word_count(text):
    return text.count(" ") + 1
