# right: an if chain from 400 down
year = int(input("Year: "))
if year % 400 == 0:
    leap = True
elif year % 100 == 0:
    leap = False
elif year % 4 == 0:
    leap = True
else:
    leap = False
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
