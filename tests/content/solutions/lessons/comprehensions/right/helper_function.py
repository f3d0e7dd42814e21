# right: a helper function with a comprehension in it, and a verbose beginner's output
words = ["tree", "sky", "river", "sun"]


def shout_all(some_words):
    return [w.upper() for w in some_words]


capitals = shout_all(words)
long_words = [w for w in words if len(w) > 3]
print("The words in capitals are:", ", ".join(capitals))
print("The long words are:", ", ".join(long_words))
