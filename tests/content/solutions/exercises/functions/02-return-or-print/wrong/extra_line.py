# wrong: adds a line the program does not print
# fails: Your prediction is exactly
# says: prints only 4
prediction = """9
Double: 10
None
12
24"""

def double(number):
    return number * 2


def show_double(number):
    print("Double:", number * 2)


result = double(4)
print(result + 1)
other = show_double(5)
print(other)
print(double(double(3)))
