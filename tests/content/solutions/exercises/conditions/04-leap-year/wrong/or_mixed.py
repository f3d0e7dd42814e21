# wrong: and and or in the wrong places
# fails: leap is True
# says: not by 400
year = int(input("Year: "))
leap = year % 4 == 0 or year % 100 != 0 and year % 400 == 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
