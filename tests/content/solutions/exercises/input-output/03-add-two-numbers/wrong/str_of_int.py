# wrong: int() after float() drops the decimals
# fails: Adds decimal numbers
# says: drops the decimals
a = int(float(input("First number: ")))
b = int(float(input("Second number: ")))
print("Sum:", a + b)
