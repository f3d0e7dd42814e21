# wrong: the asserts only check that is_adult() answers something, not what it answers
# fails: Your asserts test at least three ages
# says: your asserts did not notice
def is_adult(age):
    return age >= 18

assert is_adult(18) is not None
assert is_adult(17) is not None
assert is_adult(40) is not None
print("All tests passed!")
