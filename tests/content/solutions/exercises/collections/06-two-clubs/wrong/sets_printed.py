# wrong: prints the sets themselves
# fails: Prints Both:
# says: a set shows braces
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print("Both:", chess & drama)
print("Only chess:", chess - drama)
print("In all:", len(chess | drama))
