# wrong: adds 32 before multiplying
# fails: Returns, not prints, the temperature
# says: It adds 32 first
def to_fahrenheit(celsius):
    return (celsius + 32) * 9 / 5
