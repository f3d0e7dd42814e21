# wrong: returns the words "True" and "False"
# fails: Answers True or False
# says: without quotes
def is_even(number):
    if number % 2 == 0:
        return "True"
    return "False"
