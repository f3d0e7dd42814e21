# wrong: leaves out the coins that are not needed
# fails: Prints each coin
# says: a zero included
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    if amount // coin > 0:
        print(f"{coin}c: {amount // coin}")
    amount = amount % coin
