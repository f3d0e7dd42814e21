# right: the length of split(), as the hints show
def word_count(text):
    return len(text.split())
