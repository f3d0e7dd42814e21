# wrong: the list typed by hand
# fails: Lets split()
# says: has no split()
sentence = "  Python is a   friendly language  "
words = ["Python", "is", "a", "friendly", "language"]
print(words)
print("Words:", len(words))
