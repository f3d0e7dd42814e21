# wrong: leaves out the last word
# fails: Prints the three most common words
# says: Expected
from collections import Counter

text = input("Text: ")
words = text.lower().split()
counts = Counter(words[:-1])
for word, count in counts.most_common(3):
    print(word, count)
