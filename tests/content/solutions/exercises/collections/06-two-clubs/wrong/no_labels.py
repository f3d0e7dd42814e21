# wrong: prints the three answers without their labels
# fails: Prints Both:
# says: no line that starts with Both:
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print(" ".join(sorted(chess & drama)))
print(" ".join(sorted(chess - drama)))
print(len(chess | drama))
