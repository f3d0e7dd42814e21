# wrong: counts the letters of the text
# fails: Prints the three most common words
# says: counts letters
from collections import Counter

text = input("Text: ")
counts = Counter(text.lower())
for word, count in counts.most_common(3):
    print(word, count)
