# wrong: returns inside the loop, after the first price
# fails: cheapest() gives the lowest price
# says: It keeps the first price
def cheapest(prices):
    lowest = prices[0]
    for price in prices:
        if price < lowest:
            lowest = price
        return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
