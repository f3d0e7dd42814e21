# wrong: takes 2 away until it gets to 0 or 1, which never happens for a negative number
# fails: Negative even number
# says: is_even(-4) returned False
def is_even(number):
    while number > 1:
        number -= 2
    return number == 0
