# right: in range(), for whole numbers
def check_age(age):
    if age in range(0, 131):
        return age
    message = "ages go from 0 to 130"
    raise ValueError(message)


print(check_age(35))
try:
    check_age(-4)
except ValueError as error:
    print("Refused:", error)
