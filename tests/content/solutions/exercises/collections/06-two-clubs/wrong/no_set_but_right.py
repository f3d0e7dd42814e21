# wrong: right answers, but with lists where the exercise asks for sets
# fails: Uses sets
# says: makes no set
chess = input("Chess club: ").split()
drama = input("Drama club: ").split()
both = []
only = []
for name in sorted(chess):
    if name in drama and name not in both:
        both.append(name)
    elif name not in drama and name not in only:
        only.append(name)
everyone = []
for name in chess + drama:
    if name not in everyone:
        everyone.append(name)
print("Both:", " ".join(both))
print("Only chess:", " ".join(only))
print("In all:", len(everyone))
