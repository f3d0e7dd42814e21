# wrong: the branches reordered, the prices left where they were
# fails: Prints the right price
# says: Expected the price 8
age = int(input("Age: "))
if age < 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 65:
    price = 8
elif age >= 12:
    price = 5
print("Price:", price)
