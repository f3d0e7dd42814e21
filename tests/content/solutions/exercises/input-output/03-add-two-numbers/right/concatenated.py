# right: the label joined with str()
a = float(input("First number: "))
b = float(input("Second number: "))
print("Sum: " + str(a + b))
