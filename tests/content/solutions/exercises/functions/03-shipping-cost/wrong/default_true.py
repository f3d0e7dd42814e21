# wrong: the default made True, so every parcel is express
# fails: Without express
# says: doubles the cost though express is False
def shipping_cost(weight, express=True):
    cost = 5 + 2 * weight
    if express:
        cost = cost * 2
    return cost


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
