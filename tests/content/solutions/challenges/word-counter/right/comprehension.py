# right: sum over the words
def word_count(text):
    return sum(1 for _ in text.split())
