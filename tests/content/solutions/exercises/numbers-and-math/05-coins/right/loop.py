# right: a loop over the coins
amount = int(input("Amount in cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    print(f"{coin}c: {amount // coin}")
    amount = amount % coin
