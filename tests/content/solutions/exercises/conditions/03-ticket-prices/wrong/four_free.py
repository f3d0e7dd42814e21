# wrong: <= 4, so 4 goes free
# fails: Prints the right price
# says: At exactly 4
age = int(input("Age: "))
if age <= 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 65:
    price = 5
else:
    price = 8
print("Price:", price)
