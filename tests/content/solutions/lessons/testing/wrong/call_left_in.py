# wrong: the is_adult("18") call is still in the program
# fails: the program
# says: TypeError
def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(17) is False
assert is_adult(40) is True
print(is_adult("18"))
