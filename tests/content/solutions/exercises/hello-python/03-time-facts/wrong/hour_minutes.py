# wrong: prints the seconds in an hour as the minutes in a day
# fails: Prints the minutes
# says: seconds in an hour
print("Hours in a week:", 7 * 24)
print("Minutes in a day:", 60 * 60)
print("Seconds in an hour:", 60 * 60)
