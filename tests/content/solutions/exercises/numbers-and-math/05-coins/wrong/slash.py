# wrong: / in place of //
# fails: Prints each coin
# says: / gives decimals
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    print(f"{coin}c: {amount / coin}")
    amount = amount % coin
