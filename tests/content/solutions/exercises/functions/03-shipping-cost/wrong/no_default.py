# wrong: the default value of express was taken out, so a call with the weight alone crashes
# fails: Without express
# says: missing 1 required positional argument
def shipping_cost(weight, express):
    cost = 5 + 2 * weight
    if express:
        cost = cost * 2
    return cost


print(shipping_cost(3, False))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
