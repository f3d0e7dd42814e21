# right: the calendar module's isleap()
import calendar
year = int(input("Year: "))
leap = calendar.isleap(year)
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
