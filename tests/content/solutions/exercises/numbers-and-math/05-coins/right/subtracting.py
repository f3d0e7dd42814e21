# right: takes coins off one at a time
left = int(input("Cents: "))
for coin in [50, 20, 10, 5, 2, 1]:
    count = 0
    while left >= coin:
        left -= coin
        count += 1
    print(str(coin) + "c: " + str(count))
