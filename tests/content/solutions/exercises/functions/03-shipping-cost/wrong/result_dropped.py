# wrong: works out cost * 2 but never keeps it
# fails: With express=True
# says: cost * 2 on its own changes nothing
def shipping_cost(weight, express=False):
    cost = 5 + 2 * weight
    if express:
        cost * 2
    return cost


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
