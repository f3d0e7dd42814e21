# wrong: lists and in, no set at all (and a name typed twice counted twice)
# fails: Prints Both:
# says: shown twice
chess = input("Chess club: ").split()
drama = input("Drama club: ").split()
both = sorted(name for name in drama if name in chess)
only = sorted(name for name in chess if name not in drama)
print("Both:", " ".join(both))
print("Only chess:", " ".join(only))
everyone = []
for name in chess + drama:
    if name not in everyone:
        everyone.append(name)
print("In all:", len(everyone))
