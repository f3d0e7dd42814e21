# wrong: True and False in quotes
# fails: leap is True
# says: without quotes
year = int(input("Year: "))
if year % 4 == 0 and (year % 100 != 0 or year % 400 == 0):
    leap = "True"
else:
    leap = "False"
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
