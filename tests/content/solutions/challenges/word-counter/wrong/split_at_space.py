# wrong: splits at single spaces
# fails: Ignores extra spaces
# says: returned 8
def word_count(text):
    return len(text.split(" "))
