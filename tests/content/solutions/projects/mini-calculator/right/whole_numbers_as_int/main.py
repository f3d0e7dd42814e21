# right: whole numbers shown without .0, the sums in a dictionary, :g formatting
print("Welcome to the Mini Calculator!")
def number(text):
    value = float(text)
    return int(value) if value.is_integer() else value
first = number(input("First number: "))
second = number(input("Second number: "))
operation = input("Operation: ")
if operation == "/":
    if second == 0:
        print("Oops, you tried to divide by zero.")
    else:
        print(f"{first} / {second} = {first / second:g}")
else:
    results = {"+": first + second, "-": first - second, "*": first * second}
    print(f"{first} {operation} {second} = {results[operation]:g}")
