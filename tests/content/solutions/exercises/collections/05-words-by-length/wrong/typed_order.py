# wrong: prints the lengths in the order they first came
# fails: Prints one line per length
# says: from the shortest
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
for length in groups:
    print(f"{length}: {' '.join(groups[length])}")
