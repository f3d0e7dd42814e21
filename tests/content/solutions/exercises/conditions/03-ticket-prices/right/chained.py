# right: chained comparisons and an f-string
age = int(input("Age: "))
if age < 4:
    price = 0
elif 4 <= age <= 11:
    price = 4
elif 12 <= age <= 64:
    price = 8
else:
    price = 5
print(f"Price: {price}")
