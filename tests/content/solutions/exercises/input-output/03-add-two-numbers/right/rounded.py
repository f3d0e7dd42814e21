# right: the sum shown with two decimals
a = float(input("First number: "))
b = float(input("Second number: "))
print(f"Sum: {a + b:.2f}")
