# wrong: the test turned round
# fails: leap is True
# says: expected True
year = int(input("Year: "))
leap = year % 4 != 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
