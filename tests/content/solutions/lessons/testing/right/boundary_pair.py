# right: the boundary on both sides checked in one assert, then a third one
def is_adult(age):
    adult = age >= 18
    return adult

assert is_adult(17) is False and is_adult(18) is True
assert is_adult(80) is True
print("Tested 17, 18 and 80")
