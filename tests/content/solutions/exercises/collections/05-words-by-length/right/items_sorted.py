# right: sorted items, the words joined with commas
from collections import defaultdict

words = input("Type some words: ").split()
by_length = defaultdict(list)
for w in words:
    by_length[len(w)].append(w)
for size, group in sorted(by_length.items()):
    print(str(size) + ":", ", ".join(group))
