# wrong: the longest words first
# fails: Prints one line per length
# says: from the shortest
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
for length in sorted(groups, reverse=True):
    print(f"{length}: {' '.join(groups[length])}")
