# wrong: a set of lower-case words
# fails: Counts a word each time
# says: word_count('the cat and the hat') returned 4
def word_count(text):
    words = set()
    for word in text.lower().split():
        words.add(word)
    return len(words)
