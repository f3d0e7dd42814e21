# right: strips, splits, and says 0 for empty text itself, with a try below
def word_count(sentence):
    sentence = sentence.strip()
    if sentence == "":
        return 0
    words = sentence.split()
    return len(words)


print(word_count("Python is fun"))
