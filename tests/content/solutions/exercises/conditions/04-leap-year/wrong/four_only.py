# wrong: divisible by 4 only
# fails: leap is True
# says: not by 400, so it is not a leap year
year = int(input("Year: "))
leap = year % 4 == 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
