# wrong: the function and its asserts both treat 18 as too young
# fails: is_adult(age) gives
# says: not age > 18
def is_adult(age):
    return age > 18

assert is_adult(18) is False
assert is_adult(17) is False
assert is_adult(40) is True
