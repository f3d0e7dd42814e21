# right: the prediction starts on the line of the quotes
prediction = """9
Double: 10
None
12"""

def double(number):
    return number * 2


def show_double(number):
    print("Double:", number * 2)


result = double(4)
print(result + 1)
other = show_double(5)
print(other)
print(double(double(3)))
