# wrong: the formula from Fahrenheit to Celsius
# fails: Returns, not prints, the temperature
# says: the other way round
def to_fahrenheit(celsius):
    return (celsius - 32) * 5 / 9
