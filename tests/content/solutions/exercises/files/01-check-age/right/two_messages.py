# right: a message for each side, made with an f-string
def check_age(age):
    if age < 0:
        raise ValueError(f"an age cannot be below 0, and {age} is")
    elif age > 130:
        raise ValueError(f"nobody is {age} years old")
    else:
        return age


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
