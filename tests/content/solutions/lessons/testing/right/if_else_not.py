# right: if and else in the function, asserts with not and without a comparison
def is_adult(age):
    if age < 18:
        return False
    else:
        return True

assert is_adult(18)
assert not is_adult(5)
assert is_adult(99)
assert not is_adult(17)
