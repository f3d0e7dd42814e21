# right: a loop over split() and a counter
def word_count(text):
    count = 0
    for word in text.split():
        count += 1
    return count
