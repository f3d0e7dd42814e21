# wrong: returns only in the normal branch
# fails: With express=True
# says: every way through the function ends with return
def shipping_cost(weight, express=False):
    if not express:
        return 5 + 2 * weight
    cost = (5 + 2 * weight) * 2


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
