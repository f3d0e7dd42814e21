# wrong: never looks at express
# fails: With express=True
# says: It ignores express
def shipping_cost(weight, express=False):
    return 5 + 2 * weight


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
