# wrong: the number of words, not the words
# fails: the program
# says: TypeError
sentence = "  Python is a   friendly language  "
words = len(sentence.split())
print(words)
print("Words:", len(words))
