# wrong: | in place of &, so Both: lists everyone
# fails: Prints Both:
# says: expected
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print("Both:", " ".join(sorted(chess | drama)))
print("Only chess:", " ".join(sorted(chess - drama)))
print("In all:", len(chess | drama))
