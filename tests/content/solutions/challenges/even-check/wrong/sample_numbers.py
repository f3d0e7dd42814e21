# wrong: fitted to the numbers of the examples
# fails: Works for other numbers
# says: is_even(2) returned False
def is_even(number):
    return number <= 0
