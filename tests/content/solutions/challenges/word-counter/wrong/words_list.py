# wrong: returns the list of words instead of how many
# fails: Counts a simple sentence
# says: ['Python', 'is', 'fun']
def word_count(text):
    return text.split()
