# wrong: strips, then splits at single spaces
# fails: Ignores extra spaces
# says: returned 4
def word_count(text):
    if text == "":
        return 0
    return len(text.strip().split(" "))
