# wrong: forgets to return the age
# fails: Returns the age when it is from 0 to 130
# says: return age itself
def check_age(age):
    if age < 0 or age > 130:
        raise ValueError("an age goes from 0 to 130")


check_age(35)
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
