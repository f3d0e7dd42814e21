# wrong: returns nothing under 18, and the tests never try a younger age
# fails: is_adult(age) gives
# says: returns nothing for this age
def is_adult(age):
    if age >= 18:
        return True

assert is_adult(18)
assert is_adult(20)
assert is_adult(40)
