# right: the hint's way
def shipping_cost(weight, express=False):
    cost = 5 + 2 * weight
    if express:
        cost = cost * 2
    return cost


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
