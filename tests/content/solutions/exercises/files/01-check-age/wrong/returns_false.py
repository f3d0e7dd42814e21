# wrong: returns False for a bad age
# fails: Raises a ValueError for an age below 0
# says: It returns False
def check_age(age):
    if age < 0 or age > 130:
        return False
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
