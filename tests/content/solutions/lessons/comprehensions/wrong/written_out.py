# wrong: the two lists are written out by hand
# fails: Each list is built with a comprehension
# says: written out by hand
words = ["tree", "sky", "river", "sun"]
capitals = ["TREE", "SKY", "RIVER", "SUN"]
long_words = ["tree", "river"]
print(capitals, long_words)
