# wrong: rounds the answer to a whole number
# fails: Works for any temperature
# says: It rounds the answer
def to_fahrenheit(celsius):
    return round(celsius * 9 / 5 + 32)
