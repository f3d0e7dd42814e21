# right: not and the remainder
def is_even(number):
    return not number % 2
