# wrong: only the 400 rule
# fails: leap is True
# says: expected True
year = int(input("Year: "))
leap = year % 400 == 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
