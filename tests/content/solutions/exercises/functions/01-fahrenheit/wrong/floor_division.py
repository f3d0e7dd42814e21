# wrong: // drops the decimals
# fails: Works for any temperature
# says: // drops the decimals
def to_fahrenheit(celsius):
    return celsius * 9 // 5 + 32
