# wrong: forgets to add 32
# fails: Returns, not prints, the temperature
# says: forgets to add 32
def to_fahrenheit(celsius):
    return celsius * 9 / 5
