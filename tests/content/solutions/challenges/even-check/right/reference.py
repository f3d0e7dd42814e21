# right: the comparison itself is the answer
def is_even(number):
    return number % 2 == 0
