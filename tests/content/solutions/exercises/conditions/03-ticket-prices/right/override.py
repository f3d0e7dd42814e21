# right: the starter's chain kept, 65 and over set afterwards
age = int(input("Age: "))
if age < 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 12:
    price = 8
if age >= 65:
    price = 5
print("Price:", price)
