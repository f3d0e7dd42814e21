# wrong: puts a new list in place of the group for each word
# fails: Prints one line per length
# says: A word is missing from its group
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)] = [word]
for length in sorted(groups):
    print(f"{length}: {' '.join(groups[length])}")
