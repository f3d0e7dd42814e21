# wrong: returns the remainder itself
# fails: Zero is even
# says: is_even(0) returned 0
def is_even(number):
    return number % 2
