# wrong: sets lowest to every price it meets
# fails: cheapest() gives the lowest price
# says: set lowest only when the price is lower
def cheapest(prices):
    lowest = prices[0]
    for price in prices:
        lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
