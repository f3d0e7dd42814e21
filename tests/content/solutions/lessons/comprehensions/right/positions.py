# right: comprehensions over range(len(words)), with the positions
words = ["tree", "sky", "river", "sun"]
capitals = [words[i].upper() for i in range(len(words))]
long_words = [words[i] for i in range(len(words)) if len(words[i]) > 3]
for position, word in enumerate(capitals, start=1):
    print(position, word)
print("Long words:", long_words)
