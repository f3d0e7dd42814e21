# wrong: counts The and the as two words
# fails: Prints the three most common words
# says: Make the text lower case
from collections import Counter

text = input("Text: ")
counts = Counter(text.split())
for word, count in counts.most_common(3):
    print(word, count)
