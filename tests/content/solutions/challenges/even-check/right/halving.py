# right: halves and doubles again
def is_even(number):
    return number // 2 * 2 == number
