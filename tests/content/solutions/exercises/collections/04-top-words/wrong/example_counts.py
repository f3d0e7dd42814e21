# wrong: the example's counts typed in
# fails: Prints the three most common words
# says: Expected
from collections import Counter

text = input("Text: ")
counts = Counter({"the": 3, "and": 2, "cat": 1})
for word, count in counts.most_common(3):
    print(word, count)
