# wrong: makes the words lower case
# fails: words is the list
# says: with their capital letters
sentence = "  Python is a   friendly language  "
words = sentence.lower().split()
print(words)
print("Words:", len(words))
