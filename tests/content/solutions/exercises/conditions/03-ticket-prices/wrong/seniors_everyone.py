# wrong: 65 asked first, before the children too, with or
# fails: Prints the right price
# says: Expected the price 0
age = int(input("Age: "))
if age >= 65 or age < 12:
    price = 5
elif age < 4:
    price = 0
else:
    price = 8
print("Price:", price)
