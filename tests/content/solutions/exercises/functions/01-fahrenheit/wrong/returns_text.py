# wrong: returns the answer as text
# fails: Returns, not prints, the temperature
# says: not text
def to_fahrenheit(celsius):
    return str(celsius * 9 / 5 + 32)
