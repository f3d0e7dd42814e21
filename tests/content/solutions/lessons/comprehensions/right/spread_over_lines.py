# right: a comprehension over several lines, a negated condition, printed one by one
words = ["tree", "sky", "river", "sun"]
capitals = [
    item.upper()
    for item in words
]
long_words = [item for item in words if not len(item) <= 3]
for word in capitals + long_words:
    print(word)
