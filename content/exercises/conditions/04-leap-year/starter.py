year = int(input("Year: "))
...  # your code here
if leap:
    print(year, "is a leap year")
else:
    print(year, "is not a leap year")
