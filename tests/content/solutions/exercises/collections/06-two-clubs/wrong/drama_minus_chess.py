# wrong: takes the chess club from the drama club
# fails: Prints Only chess:
# says: expected
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print("Both:", " ".join(sorted(chess & drama)))
print("Only chess:", " ".join(sorted(drama - chess)))
print("In all:", len(chess | drama))
