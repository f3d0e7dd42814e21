# wrong: the names in the order they were typed, not sorted
# fails: Prints Both:
# says: Sort the names
chess = input("Chess club: ").split()
drama = set(input("Drama club: ").split())
both = []
for name in chess:
    if name in drama and name not in both:
        both.append(name)
only = []
for name in chess:
    if name not in drama and name not in only:
        only.append(name)
print("Both:", " ".join(both))
print("Only chess:", " ".join(sorted(only)))
print("In all:", len(set(chess) | drama))
