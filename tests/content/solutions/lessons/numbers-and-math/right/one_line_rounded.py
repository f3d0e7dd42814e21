# right: one sentence, rounded to two decimals
length = float(input("Length in meters: "))
width = float(input("Width in meters: "))
area = length * width
perimeter = length + width + length + width
print(f"The area is {round(area, 2)} m2 and the perimeter is {round(perimeter, 2)} m.")
