# wrong: takes one coin off after each line, however many were counted
# fails: Prints each coin
# says: Expected
amount = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    count = amount // coin
    print(f"{coin}c: {count}")
    if count > 0:
        amount = amount - coin
