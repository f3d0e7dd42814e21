# right: sets filled in loops, lists of names built by hand
chess = set()
for name in input("Chess club: ").split():
    chess.add(name)
drama = set()
for name in input("Drama club: ").split():
    drama.add(name)
both = []
only = []
for name in sorted(chess):
    if name in drama:
        both.append(name)
    else:
        only.append(name)
print("Both:", *both)
print("Only chess:", *only)
everyone = set(chess)
for name in drama:
    everyone.add(name)
print("In all:", len(everyone))
