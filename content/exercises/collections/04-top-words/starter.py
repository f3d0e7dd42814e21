from collections import Counter

text = input("Text: ")
...  # your code here
for word, count in counts.most_common(3):
    print(word, count)
