# wrong: writes the count before the coin
# fails: Prints each coin
# says: Expected
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    print(f"{amount // coin} x {coin}c")
    amount = amount % coin
