# right: str.split() called with the sentence
sentence = "  Python is a   friendly language  "
words = str.split(sentence)
print(words)
print("Words:", len(words))
