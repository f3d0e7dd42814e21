# wrong: prints how many words each length has, not the words
# fails: Prints one line per length
# says: Expected
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[len(word)].append(word)
for length in sorted(groups):
    print(f"{length}: {len(groups[length])}")
