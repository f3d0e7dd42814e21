# wrong: works out the seconds in a day
# fails: Prints the minutes
# says: seconds in a day
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 24 * 60 * 60)
print("Seconds in an hour:", 60 * 60)
