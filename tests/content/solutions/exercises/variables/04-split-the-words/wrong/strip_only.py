# wrong: strip() alone
# fails: words is the list
# says: still a text
sentence = "  Python is a   friendly language  "
words = sentence.strip()
print(words)
print("Words:", len(words))
