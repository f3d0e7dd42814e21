# right: the built-in min()
def cheapest(prices):
    return min(prices)


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
