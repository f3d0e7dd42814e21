# right: in two steps
sentence = "  Python is a   friendly language  "
words = sentence
words = words.split()
print(words)
print("Words:", len(words))
