# wrong: makes only the first word lower case
# fails: Prints the three most common words
# says: Expected
from collections import Counter

text = input("Text: ")
words = text.split()
words[0] = words[0].lower()
counts = Counter(words)
for word, count in counts.most_common(3):
    print(word, count)
