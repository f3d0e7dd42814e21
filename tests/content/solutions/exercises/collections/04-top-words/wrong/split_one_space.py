# wrong: split(" ") counts empty words where spaces meet
# fails: Prints the three most common words
# says: split(" ") makes an empty word
from collections import Counter

text = input("Text: ")
counts = Counter(text.lower().split(" "))
for word, count in counts.most_common(3):
    print(word, count)
