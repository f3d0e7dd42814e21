# right: starts from infinity, which every price is below
def cheapest(prices):
    lowest = float("inf")
    for price in prices:
        if price < lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
