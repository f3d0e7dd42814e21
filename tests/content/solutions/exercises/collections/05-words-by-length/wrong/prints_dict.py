# wrong: prints the dictionary itself
# fails: Prints one line per length
# says: rather than the dictionary itself
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
print(dict(sorted(groups.items())))
