# right: a beginner's verbose version, catches ZeroDivisionError, rounds to 2 decimals
print("Welcome to the Mini Calculator!")
print("I can add, subtract, multiply and divide two numbers.")
print()

number1 = input("Please type the first number: ")
number1 = float(number1)
number2 = input("Please type the second number: ")
number2 = float(number2)

print("You can choose one of these operations: +  -  *  /")
op = input("Your choice: ")

answer = None
if op == "+":
    answer = number1 + number2
elif op == "-":
    answer = number1 - number2
elif op == "*":
    answer = number1 * number2
elif op == "/":
    try:
        answer = number1 / number2
    except ZeroDivisionError:
        print("Error: you cannot divide a number by 0!")

if answer is not None:
    print("The result is " + str(round(answer, 2)))
print("Thank you for using the calculator.")
