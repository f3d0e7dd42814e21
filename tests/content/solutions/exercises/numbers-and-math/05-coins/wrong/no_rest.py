# wrong: divides the whole amount by every coin
# fails: Prints each coin
# says: Go on with what is left
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    print(f"{coin}c: {amount // coin}")
