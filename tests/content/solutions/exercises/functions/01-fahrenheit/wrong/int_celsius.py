# wrong: int() drops the decimals of the temperature it is given
# fails: Works for any temperature
# says: expected 99.5
def to_fahrenheit(celsius):
    return int(celsius) * 9 / 5 + 32
