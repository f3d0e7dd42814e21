# wrong: a plain dictionary, which has no most_common()
# fails: Prints the three most common words
# says: AttributeError
from collections import Counter

text = input("Text: ")
counts = {}
for word in text.lower().split():
    counts[word] = counts.get(word, 0) + 1
for word, count in counts.most_common(3):
    print(word, count)
