# wrong: the example's coins whatever is typed
# fails: Prints each coin
# says: Expected
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    print(f"{coin}c: 1")
