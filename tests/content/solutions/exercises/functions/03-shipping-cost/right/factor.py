# right: a factor of 1 or 2
def shipping_cost(weight, express=False):
    factor = 1
    if express:
        factor = 2
    return factor * (5 + weight * 2)


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
