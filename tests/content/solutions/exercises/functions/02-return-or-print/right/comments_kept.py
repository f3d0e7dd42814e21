# right: the program's own comment kept, with one of the learner's
prediction = """
9
Double: 10
None
12
"""

# Write between the quotes above exactly what the program below prints, one line for each line it prints.
# Then run it and compare.

# my notes: show_double has no return

def double(number):
    return number * 2


def show_double(number):
    print("Double:", number * 2)


result = double(4)
print(result + 1)
other = show_double(5)
print(other)
print(double(double(3)))
