# right: nested ifs
year = int(input("Year: "))
leap = False
if year % 4 == 0:
    if year % 100 != 0 or year % 400 == 0:
        leap = True
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
