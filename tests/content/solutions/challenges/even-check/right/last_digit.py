# right: looks at the last digit
def is_even(n):
    return str(n)[-1] in "02468"
