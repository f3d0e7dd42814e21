# right: the words in a variable of their own first
from collections import Counter

text = input("Text: ")
words = text.lower().split(); counts = Counter(words)
for word, count in counts.most_common(3):
    print(word, count)
