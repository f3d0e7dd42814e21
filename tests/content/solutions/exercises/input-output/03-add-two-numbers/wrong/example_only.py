# wrong: prints the sum of 3 and 4 whatever is typed
# fails: Prints the sum
# says: Expected the sum
a = input("First number: ")
b = input("Second number: ")
print("Sum:", 3 + 4)
