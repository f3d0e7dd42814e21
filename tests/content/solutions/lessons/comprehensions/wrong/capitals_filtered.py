# wrong: one comprehension filters and capitalises, so capitals misses the short words
# fails: capitals holds
# says: leave out the if
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words if len(w) > 3]
long_words = [w for w in words if len(w) > 3]
