# right: one line with a conditional expression, and +=
def shipping_cost(weight, express=False):
    cost = 5
    cost += 2 * weight
    return cost * 2 if express else cost


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
