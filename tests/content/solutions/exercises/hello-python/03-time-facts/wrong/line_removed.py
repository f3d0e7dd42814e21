# wrong: deletes the wrong line instead of mending it
# fails: Prints the minutes
# says: No line says minutes in a day
print("Hours in a week:", 7 * 24)
print("Seconds in an hour:", 60 * 60)
