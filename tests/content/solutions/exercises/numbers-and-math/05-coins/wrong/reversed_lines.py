# wrong: the right counts, printed from the smallest coin
# fails: Prints each coin
# says: Start with the largest coin
amount = int(input("Cents: "))
counts = []
for coin in [50, 20, 10, 5, 2, 1]:
    counts.append(amount // coin)
    amount = amount % coin
for coin, count in zip([1, 2, 5, 10, 20, 50], counts[::-1]):
    print(f"{coin}c: {count}")
