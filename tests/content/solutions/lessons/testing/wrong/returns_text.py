# wrong: returns the text "yes" or "no" instead of True or False
# fails: is_adult(age) gives
# says: True or False themselves
def is_adult(age):
    if age >= 18:
        return "yes"
    return "no"

assert is_adult(18) == "yes"
assert is_adult(17) == "no"
assert is_adult(40) == "yes"
