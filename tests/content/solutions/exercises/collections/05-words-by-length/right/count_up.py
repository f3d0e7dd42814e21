# right: counts up through every length up to the longest
import collections

groups = collections.defaultdict(list)
words = input("Words: ").split()
for word in words:
    groups[len(word)].append(word)
longest = 0
for word in words:
    if len(word) > longest:
        longest = len(word)
for length in range(1, longest + 1):
    if length in groups:
        print(length, ":", " ".join(groups[length]))
