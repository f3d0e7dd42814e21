# right: a dash when a list is empty, commas between names
chess = set(input("Chess club: ").split())
drama = set(input("Drama club: ").split())
both = ", ".join(sorted(chess & drama)) or "-"
only = ", ".join(sorted(chess - drama)) or "-"
print("Both: " + both)
print("Only chess: " + only)
print("In all: " + str(len(chess | drama)))
