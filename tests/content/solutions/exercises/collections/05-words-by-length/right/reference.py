# right: the hint's way
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
for length in sorted(groups):
    print(f"{length}: {' '.join(groups[length])}")
