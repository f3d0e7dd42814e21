# right: print() takes the words of the group one by one
from collections import defaultdict

lengths = defaultdict(list)
for word in input("Words: ").split():
    lengths[len(word)].append(word)
ordered = list(lengths)
ordered.sort()
for n in ordered:
    print(f"{n}:", *lengths[n])
