# wrong: keeps the lowest price as a whole number
# fails: cheapest() gives the lowest price
# says: drops the decimals
def cheapest(prices):
    lowest = prices[0]
    for price in prices:
        if price < lowest:
            lowest = int(price)
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
