# wrong: takes show_double(5) to give back 10
# fails: Your prediction is exactly
# says: so it gives back None
prediction = """9
Double: 10
10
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
