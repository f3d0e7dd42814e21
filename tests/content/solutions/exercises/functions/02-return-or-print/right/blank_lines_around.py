# right: blank lines before and after the prediction
prediction = """

9
Double: 10
None
12


"""

def double(number):
    return number * 2


def show_double(number):
    print("Double:", number * 2)


result = double(4)
print(result + 1)
other = show_double(5)
print(other)
print(double(double(3)))
