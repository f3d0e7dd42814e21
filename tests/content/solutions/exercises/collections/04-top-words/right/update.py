# right: update() with the list of words
from collections import Counter

text = input("Text: ")
counts = Counter()
counts.update(text.lower().split())
for word, count in counts.most_common(3):
    print(word, count)
