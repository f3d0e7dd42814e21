# wrong: forgets the 1 cent coin
# fails: Prints each coin
# says: Expected
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2]:
    print(f"{coin}c: {amount // coin}")
    amount = amount % coin
