# right: an empty Counter, one word added at a time
from collections import Counter

text = input("Text: ")
counts = Counter()
for word in text.split():
    counts[word.lower()] += 1
for word, count in counts.most_common(3):
    print(word, count)
