# right: the first price, then the rest of the list, with a while loop
def cheapest(prices):
    lowest = prices[0]
    position = 1
    while position < len(prices):
        if prices[position] < lowest:
            lowest = prices[position]
        position += 1
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
