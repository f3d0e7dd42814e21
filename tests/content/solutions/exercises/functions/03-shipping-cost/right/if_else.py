# right: a return in each branch
def shipping_cost(weight, express=False):
    if express == True:
        return (5 + 2 * weight) * 2
    else:
        return 5 + 2 * weight


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
