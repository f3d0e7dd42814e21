# wrong: starts from the second price, so a list of one price crashes
# fails: It works wherever the lowest price is
# says: IndexError
def cheapest(prices):
    lowest = prices[1]
    for price in prices:
        if price < lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
