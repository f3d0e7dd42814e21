# wrong: capitals copies the words without changing them
# fails: capitals holds
# says: put word.upper() before for
words = ["tree", "sky", "river", "sun"]
capitals = [w for w in words]
long_words = [w for w in words if len(w) > 3]
