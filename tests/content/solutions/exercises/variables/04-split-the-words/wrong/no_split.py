# wrong: the sentence itself
# fails: words is the list
# says: still a text
sentence = "  Python is a   friendly language  "
words = sentence
print(words)
print("Words:", len(words))
