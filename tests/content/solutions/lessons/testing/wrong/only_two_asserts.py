# wrong: only two asserts
# fails: Your asserts test at least three ages
# says: only 17 and 18
def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(17) is False
