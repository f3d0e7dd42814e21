# right: keeps asking until the answers are valid, operations in a dictionary
print("Welcome to the Mini Calculator!")


def read_number(prompt):
    while True:
        text = input(prompt)
        try:
            return float(text)
        except ValueError:
            print("That is not a number, try again.")


numbers = [read_number("First number: "), read_number("Second number: ")]

operations = {
    "+": lambda a, b: a + b,
    "-": lambda a, b: a - b,
    "*": lambda a, b: a * b,
    "/": lambda a, b: a / b,
}
choice = input("Operation (+, -, * or /): ").strip()
while choice not in operations:
    choice = input("Please type +, -, * or /: ").strip()

if choice == "/" and numbers[1] == 0:
    print("Cannot divide by zero!")
else:
    print(numbers[0], choice, numbers[1], "=", operations[choice](numbers[0], numbers[1]))
