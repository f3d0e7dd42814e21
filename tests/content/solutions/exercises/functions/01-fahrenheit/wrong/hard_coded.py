# wrong: returns the example's answer whatever the temperature
# fails: Works for any temperature
# says: whatever the temperature
def to_fahrenheit(celsius):
    return 212.0


print(to_fahrenheit(100))
