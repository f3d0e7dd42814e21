# right: not around the exception
year = int(input("Year: "))
leap = year % 4 == 0 and not (year % 100 == 0 and year % 400 != 0)
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
