# right up to milestone: 1
# the two numbers kept in a list
print("Welcome to the Mini Calculator!")

numbers = []
for which in ("first", "second"):
    numbers.append(float(input("Type the " + which + " number: ")))

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
