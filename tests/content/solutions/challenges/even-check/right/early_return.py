# right: returns early for odd numbers, with a try below
def is_even(number):
    remainder = number % 2
    if remainder != 0:
        return False
    return True


print(is_even(4), is_even(5))
