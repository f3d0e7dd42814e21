# right: the count worked out from the sizes, the names printed one by one
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
print("Both:", end="")
for name in sorted(chess & drama):
    print(" " + name, end="")
print()
print("Only chess:", end="")
for name in sorted(chess - drama):
    print(" " + name, end="")
print()
print("In all:", len(chess) + len(drama) - len(chess & drama))
