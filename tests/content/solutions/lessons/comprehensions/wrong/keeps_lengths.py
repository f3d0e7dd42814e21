# wrong: long_words keeps the lengths instead of the words
# fails: long_words keeps only
# says: keeps the lengths
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [len(w) for w in words if len(w) > 3]
