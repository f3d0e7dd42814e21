# wrong: counts where words start, but only a space ends a word
# fails: Counts words split by line breaks
# says: word_count('one\ttwo\nthree\n') returned 1
def word_count(text):
    count = 0
    inside = False
    for character in text:
        if character == " ":
            inside = False
        elif not inside:
            inside = True
            count += 1
    return count
