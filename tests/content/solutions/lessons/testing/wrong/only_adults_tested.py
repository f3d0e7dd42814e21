# wrong: every assert tries an adult, so a function that always says True passes them
# fails: Your asserts test at least three ages
# says: assert is_adult(17) is False
def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(30) is True
assert is_adult(50) is True
print("All tests passed!")
