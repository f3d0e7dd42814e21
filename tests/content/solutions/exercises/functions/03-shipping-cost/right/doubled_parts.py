# right: each part doubled, which is the whole cost doubled
def shipping_cost(weight, express=False):
    if not express:
        return 5 + 2 * weight
    return 10 + 4 * weight


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
