# wrong: raises Exception, not a ValueError
# fails: Raises a ValueError for an age below 0
# says: Raise the kind of error the task names
def check_age(age):
    if age < 0 or age > 130:
        raise Exception("an age goes from 0 to 130")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
