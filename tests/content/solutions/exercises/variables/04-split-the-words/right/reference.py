# right: the hint's line
sentence = "  Python is a   friendly language  "
words = sentence.split()
print(words)
print("Words:", len(words))
