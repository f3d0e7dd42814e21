# wrong: starts from the first price but keeps the higher ones
# fails: cheapest() gives the lowest price
# says: the comparison is the wrong way round
def cheapest(prices):
    lowest = prices[0]
    for price in prices:
        if price > lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
