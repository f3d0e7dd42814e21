# right: starts from None and takes the first price it meets
def cheapest(prices):
    lowest = None
    for price in prices:
        if lowest == None or price <= lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
