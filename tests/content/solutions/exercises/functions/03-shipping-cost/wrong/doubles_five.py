# wrong: doubles only the 5
# fails: With express=True
# says: It doubles only the 5
def shipping_cost(weight, express=False):
    if express:
        return 5 * 2 + 2 * weight
    return 5 + 2 * weight


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
