# wrong: returns 1 and 0
# fails: Answers True or False
# says: 1 and 0 are numbers
def is_even(number):
    if number % 2 == 0:
        return 1
    return 0
