# cheapest(prices) should return the lowest price of a list, but it gives 0 for both lists below.
# Step through the program and watch lowest as the loop runs, then fix the function.
def cheapest(prices):
    lowest = 0
    for price in prices:
        if price < lowest:
            lowest = price
    return lowest


print(cheapest([4.5, 2.25, 6.0, 3.0]))
print(cheapest([12, 8, 15, 10]))
