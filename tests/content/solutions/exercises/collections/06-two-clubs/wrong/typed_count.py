# wrong: counts the names as typed, repeats too
# fails: Prints In all:
# says: expected 3
chess = input("Chess club: ").split()
drama = input("Drama club: ").split()
print("Both:", " ".join(sorted(set(chess) & set(drama))))
print("Only chess:", " ".join(sorted(set(chess) - set(drama))))
print("In all:", len(chess) + len(drama) - len(set(chess) & set(drama)))
