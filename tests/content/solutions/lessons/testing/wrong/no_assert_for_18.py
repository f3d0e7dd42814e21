# wrong: a right function, but no assert checks exactly 18
# fails: One of your asserts checks exactly 18
# says: none of your asserts checks exactly 18
def is_adult(age):
    return age >= 18

assert is_adult(19) is True
assert is_adult(17) is False
assert is_adult(40) is True
print("All tests passed!")
