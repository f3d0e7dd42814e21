# wrong: counts each different word once
# fails: Counts a word each time
# says: counted once
def word_count(text):
    return len(set(text.split()))
