# wrong: >= 3 keeps the short words too
# fails: long_words keeps only
# says: Words of three letters stay in
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in words if len(w) >= 3]
