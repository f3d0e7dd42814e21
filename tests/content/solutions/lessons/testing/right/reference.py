# right: the hint's three asserts, then a message
def is_adult(age):
    return age >= 18


assert is_adult(18) is True
assert is_adult(17) is False
assert is_adult(40) is True
print("All tests passed!")
