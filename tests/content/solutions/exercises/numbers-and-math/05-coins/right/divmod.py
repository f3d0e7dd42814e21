# right: divmod() in a loop, the word cents after each coin
cents = int(input("Cents: "))
for coin in (50, 20, 10, 5, 2, 1):
    count, cents = divmod(cents, coin)
    print(coin, "cents:", count)
