# right: split(None) is split()
sentence = "  Python is a   friendly language  "
words = sentence.split(None)
print(words)
print("Words:", len(words))
