# wrong: prints the results to look at instead of asserting them
# fails: Your asserts test at least three ages
# says: has no assert
def is_adult(age):
    return age >= 18

print(is_adult(18))
print(is_adult(17))
print(is_adult(40))
