# wrong: round brackets make a generator, not a list
# fails: capitals holds
# says: must be a list
words = ["tree", "sky", "river", "sun"]
capitals = (w.upper() for w in words)
long_words = [w for w in words if len(w) > 3]
