# shipping_cost(weight, express=False) returns 5 plus 2 for every kilogram of weight,
# and twice that when express is True. Fill in the function's body.
def shipping_cost(weight, express=False):
    ...  # your code here


print(shipping_cost(3))
print(shipping_cost(3, True))
print(shipping_cost(0.5, express=True))
