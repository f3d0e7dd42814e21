# wrong: or where and belongs
# fails: Prints the right price
# says: Only the first branch
age = int(input("Age: "))
if age < 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 12 or age < 65:
    price = 8
else:
    price = 5
print("Price:", price)
