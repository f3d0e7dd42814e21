# right: if and else, as a beginner writes it
def is_even(number):
    if number % 2 == 0:
        return True
    else:
        return False
