# right: list() around a generator, a named limit, f-string output
words = ["tree", "sky", "river", "sun"]
LIMIT = 3
capitals = list(w.upper() for w in words)
long_words = [w for w in words if len(w) > LIMIT]
print(f"Capitals: {capitals}")
print(f"Longer than {LIMIT} letters: {long_words}")
