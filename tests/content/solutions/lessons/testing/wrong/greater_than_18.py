# wrong: > 18 misses the boundary, and no assert tries exactly 18
# fails: is_adult(age) gives
# says: not age > 18
def is_adult(age):
    return age > 18

assert is_adult(19) is True
assert is_adult(17) is False
assert is_adult(40) is True
print("All tests passed!")
