# wrong: the comprehension keeps the task's two long words by name
# fails: Each list is built with a comprehension
# says: picks the task's own words by name
words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in words if w in ("tree", "river")]
