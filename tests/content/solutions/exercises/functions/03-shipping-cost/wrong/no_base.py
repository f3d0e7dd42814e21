# wrong: forgets the 5 every parcel costs
# fails: Without express
# says: forgets the 5
def shipping_cost(weight, express=False):
    cost = 2 * weight
    if express:
        cost = cost * 2
    return cost


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
