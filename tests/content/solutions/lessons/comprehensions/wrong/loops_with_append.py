# wrong: loops with append() instead of comprehensions
# fails: Each list is built with a comprehension
# says: loop with append()
words = ["tree", "sky", "river", "sun"]
capitals = []
long_words = []
for w in words:
    capitals.append(w.upper())
    if len(w) > 3:
        long_words.append(w)
