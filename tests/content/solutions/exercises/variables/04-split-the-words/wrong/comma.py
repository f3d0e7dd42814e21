# wrong: cuts at commas
# fails: words is the list
# says: cuts at the spaces
sentence = "  Python is a   friendly language  "
words = sentence.split(",")
print(words)
print("Words:", len(words))
