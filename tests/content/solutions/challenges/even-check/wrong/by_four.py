# wrong: divides by 4 instead of 2
# fails: Works for other numbers
# says: is_even(2) returned False
def is_even(number):
    return number % 4 == 0
