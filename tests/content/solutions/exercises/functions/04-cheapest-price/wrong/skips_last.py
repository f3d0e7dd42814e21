# wrong: the loop stops before the last price
# fails: It works wherever the lowest price is
# says: expected 11
def cheapest(prices):
    lowest = prices[0]
    for position in range(len(prices) - 1):
        if prices[position] < lowest:
            lowest = prices[position]
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
