# right: one print() with the three facts on three lines
print("Hours in a week:", 7 * 24, "\nMinutes in a day:", 24 * 60, "\nSeconds in an hour:", 60 * 60)
