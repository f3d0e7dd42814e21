# wrong: forgets the 400 rule
# fails: leap is True
# says: divided by 400, so it is a leap year
year = int(input("Year: "))
leap = year % 4 == 0 and year % 100 != 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
