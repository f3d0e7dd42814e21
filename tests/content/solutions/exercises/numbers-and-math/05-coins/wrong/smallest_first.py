# wrong: the smallest coin first (and so the most coins)
# fails: Prints each coin
# says: Expected
amount = int(input("Cents: "))
for coin in [1, 2, 5, 10, 20, 50]:
    print(f"{coin}c: {amount // coin}")
    amount = amount % coin
