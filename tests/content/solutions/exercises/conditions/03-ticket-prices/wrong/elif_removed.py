# wrong: the 12 to 64 branch deleted
# fails: Prints the right price
# says: NameError
age = int(input("Age: "))
if age < 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 65:
    price = 5
print("Price:", price)
