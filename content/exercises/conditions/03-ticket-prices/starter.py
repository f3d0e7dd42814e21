# Ticket prices: under 4 free, 4 to 11 pay 4, 12 to 64 pay 8, 65 and over pay 5.
age = int(input("Age: "))
if age < 4:
    price = 0
elif age < 12:
    price = 4
elif age >= 12:
    price = 8
elif age >= 65:
    price = 5
print("Price:", price)
