# wrong: long_words is built from capitals, so its words are in capitals too
# fails: long_words keeps only
# says: build it from words, not from capitals
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in capitals if len(w) > 3]
