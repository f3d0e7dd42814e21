# wrong: returns nothing for odd numbers
# fails: Positive odd number
# says: is_even(7) returned None
def is_even(number):
    if number % 2 == 0:
        return True
