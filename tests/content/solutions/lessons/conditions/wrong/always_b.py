# wrong: asks, then always prints the same grade
# fails: Gives A
# says: expected A
input("Score: ")
print("B")
