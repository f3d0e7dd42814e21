# wrong: adds the two clubs' sizes
# fails: Prints In all:
# says: counted twice
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print("Both:", " ".join(sorted(chess & drama)))
print("Only chess:", " ".join(sorted(chess - drama)))
print("In all:", len(chess) + len(drama))
