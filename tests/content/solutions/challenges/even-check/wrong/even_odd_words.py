# wrong: returns "even" or "odd"
# fails: Works for other numbers
# says: not text
def is_even(number):
    if number % 2 == 0:
        return "even"
    return "odd"
