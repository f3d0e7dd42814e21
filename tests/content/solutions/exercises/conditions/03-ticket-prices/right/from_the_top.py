# right: from the oldest down
age = int(input("Age: "))
if age >= 65:
    price = 5
elif age >= 12:
    price = 8
elif age >= 4:
    price = 4
else:
    price = 0
print("Price:", price)
