# wrong: prints the sum's calculation as text
# fails: Prints the sum
# says: Expected the sum
a = input("First number: ")
b = input("Second number: ")
print("Sum:", a, "+", b)
