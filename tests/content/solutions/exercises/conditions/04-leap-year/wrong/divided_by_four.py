# wrong: divides in place of taking the remainder
# fails: leap is True
# says: expected True
year = int(input("Year: "))
leap = year / 4 == 0
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
