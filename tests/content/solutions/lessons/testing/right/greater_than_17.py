# right: > 17 for whole ages, asserts written with == True and brackets
def is_adult(age):
    return age > 17

assert(is_adult(18) == True)
assert(is_adult(10) == False)
assert(is_adult(30) == True)
print("ok")
