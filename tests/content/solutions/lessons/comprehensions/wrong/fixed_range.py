# wrong: range(4) written in, so the comprehension works only for four words
# fails: Each list is built with a comprehension
# says: range(4) counts a fixed number of words
words = ["tree", "sky", "river", "sun"]
capitals = [words[i].upper() for i in range(4)]
long_words = [words[i] for i in range(4) if len(words[i]) > 3]
