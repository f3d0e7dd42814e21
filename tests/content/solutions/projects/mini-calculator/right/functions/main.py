# right: functions, the result returned, main() behind __name__
def ask_number(question):
    return float(input(question))


def calculate(a, b, operation):
    if operation == "+":
        return a + b
    if operation == "-":
        return a - b
    if operation == "*":
        return a * b
    if operation == "/":
        return a / b
    return None


def main():
    print("Welcome to the Mini Calculator!")
    first = ask_number("First number: ")
    second = ask_number("Second number: ")
    operation = input("Operation (+, -, * or /): ")
    if operation == "/" and second == 0:
        print("Sorry, division by zero is not allowed.")
        return
    result = calculate(first, second, operation)
    if result is None:
        print("Unknown operation.")
    else:
        print("The answer is", result)


if __name__ == "__main__":
    main()
