# right: the hint's way
def check_age(age):
    if age < 0 or age > 130:
        raise ValueError("an age goes from 0 to 130")
    return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
