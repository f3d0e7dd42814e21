# right: each answer made a float as it is read
a = float(input("First number: "))
b = float(input("Second number: "))
print("Sum:", a + b)
