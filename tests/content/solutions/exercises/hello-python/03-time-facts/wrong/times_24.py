# wrong: multiplies by 24 twice
# fails: Prints the minutes
# says: An hour has 60 minutes
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 24 * 24)
print("Seconds in an hour:", 60 * 60)
