# wrong: capitalize() in place of upper()
# fails: capitals holds
# says: use upper()
words = ["tree", "sky", "river", "sun"]
capitals = [w.capitalize() for w in words]
long_words = [w for w in words if len(w) > 3]
