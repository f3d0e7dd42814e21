# wrong: checks only one side
# fails: Raises a ValueError for an age above 130
# says: 131 is above the allowed range
def check_age(age):
    if age < 0:
        raise ValueError("an age cannot be negative")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
