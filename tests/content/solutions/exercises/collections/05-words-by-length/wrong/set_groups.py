# wrong: a set per length, which drops repeats and order
# fails: Prints one line per length
# says: Expected
from collections import defaultdict

groups = defaultdict(set)
for word in input("Words: ").split():
    groups[len(word)].add(word)
for length in sorted(groups):
    print(f"{length}: {' '.join(sorted(groups[length]))}")
