# wrong: leaves out the first word
# fails: words is the list
# says: expected
sentence = "  Python is a   friendly language  "
words = sentence.split()[1:]
print(words)
print("Words:", len(words))
