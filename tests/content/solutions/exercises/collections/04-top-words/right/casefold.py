# right: casefold() in place of lower(), words made lower one by one
from collections import Counter

text = input("Text: ")
counts = Counter(word.casefold() for word in text.split())
for word, count in counts.most_common(3):
    print(word, count)
