# wrong: strip(), then split(" "), which keeps the empty words inside
# fails: words is the list
# says: makes an empty word
sentence = "  Python is a   friendly language  "
words = sentence.strip().split(" ")
print(words)
print("Words:", len(words))
