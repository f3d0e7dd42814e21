# wrong: 5 / 9 instead of 9 / 5
# fails: Returns, not prints, the temperature
# says: it is 9 / 5, not 5 / 9
def to_fahrenheit(celsius):
    return celsius * 5 / 9 + 32
