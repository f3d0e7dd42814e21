# wrong: a plain dictionary with setdefault(), not a defaultdict
# fails: Groups the words with a defaultdict
# says: makes no defaultdict
groups = {}
for word in input("Words: ").split():
    groups.setdefault(len(word), []).append(word)
for length in sorted(groups):
    print(f"{length}: {' '.join(groups[length])}")
