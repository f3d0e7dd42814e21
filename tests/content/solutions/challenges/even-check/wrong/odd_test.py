# wrong: tests for odd numbers
# fails: Zero is even
# says: is_even(0) returned False
def is_even(number):
    return number % 2 == 1
