# wrong: returns the message instead of raising it
# fails: Raises a ValueError for an age below 0
# says: It returns the message
def check_age(age):
    if age < 0 or age > 130:
        return "an age goes from 0 to 130"
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
