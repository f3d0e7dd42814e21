# wrong: split(" ") keeps empty words
# fails: words is the list
# says: makes an empty word
sentence = "  Python is a   friendly language  "
words = sentence.split(" ")
print(words)
print("Words:", len(words))
