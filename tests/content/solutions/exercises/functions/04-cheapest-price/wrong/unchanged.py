# wrong: the bug is still there
# fails: cheapest() gives the lowest price
# says: lowest starts at 0
def cheapest(prices):
    lowest = 0
    for price in prices:
        if price < lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
