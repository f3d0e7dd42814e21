# wrong: starts from a big number, which a house price is above
# fails: It works wherever the lowest price is
# says: every price here is above it
def cheapest(prices):
    lowest = 1000000
    for price in prices:
        if price < lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
