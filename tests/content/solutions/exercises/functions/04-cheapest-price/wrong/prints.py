# wrong: prints the lowest price instead of returning it
# fails: cheapest() gives the lowest price
# says: instead of returning it
def cheapest(prices):
    lowest = prices[0]
    for price in prices:
        if price < lowest:
            lowest = price
    print(lowest)


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
