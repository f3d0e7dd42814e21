# wrong: counts in capital letters
# fails: Prints the three most common words
# says: Count the words in lower case
from collections import Counter

text = input("Text: ")
counts = Counter(text.upper().split())
for word, count in counts.most_common(3):
    print(word, count)
