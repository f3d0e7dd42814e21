# right: the hint's two comprehensions, printed together
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in words if len(w) > 3]
print(capitals, long_words)
