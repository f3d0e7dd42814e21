# wrong: always True
# fails: Positive odd number
# says: returned True
def is_even(number):
    return True
