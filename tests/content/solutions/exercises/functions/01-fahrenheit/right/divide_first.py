# right: divides first and adds 32 at the front
def to_fahrenheit(celsius):
    return 32 + celsius / 5 * 9
