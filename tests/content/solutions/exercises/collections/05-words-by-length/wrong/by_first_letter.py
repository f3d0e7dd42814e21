# wrong: groups the words by their first letter
# fails: Prints one line per length
# says: Expected
from collections import defaultdict

groups = defaultdict(list)
for word in input("Words: ").split():
    groups[word[0]].append(word)
for letter in sorted(groups):
    print(f"{letter}: {' '.join(groups[letter])}")
