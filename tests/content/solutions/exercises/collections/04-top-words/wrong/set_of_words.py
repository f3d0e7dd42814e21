# wrong: counts a set of the words, so each is counted once
# fails: Prints the three most common words
# says: Every count is 1
from collections import Counter

text = input("Text: ")
counts = Counter(set(text.lower().split()))
for word, count in counts.most_common(3):
    print(word, count)
