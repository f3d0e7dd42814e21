# wrong: sorts each group's words alphabetically
# fails: Prints one line per length
# says: in the order they were typed
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
for length in sorted(groups):
    print(f"{length}: {' '.join(sorted(groups[length]))}")
