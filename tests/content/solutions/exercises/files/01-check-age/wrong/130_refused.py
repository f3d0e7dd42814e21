# wrong: refuses 130
# fails: Returns the age when it is from 0 to 130
# says: the task allows 0 and 130 themselves
def check_age(age):
    if age < 0 or age >= 130:
        raise ValueError("an age goes from 0 to 130")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
