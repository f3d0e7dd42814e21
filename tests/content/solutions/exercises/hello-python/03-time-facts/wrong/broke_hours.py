# wrong: mends the minutes but changes the hours to +
# fails: Prints the hours
# says: 7 + 24 adds
print("Hours in a week:", 7 + 24)
print("Minutes in a day:", 24 * 60)
print("Seconds in an hour:", 60 * 60)
