# right: the hint's line
from collections import Counter

text = input("Text: ")
counts = Counter(text.lower().split())
for word, count in counts.most_common(3):
    print(word, count)
