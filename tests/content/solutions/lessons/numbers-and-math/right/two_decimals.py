# right: a beginner's long version with .2f
print("Room calculator")
length_text = input("Please type the length of the room in meters: ")
width_text = input("Please type the width of the room in meters: ")
length = float(length_text)
width = float(width_text)
area = length * width
perimeter = 2 * length + 2 * width
print("Area = " + format(area, ".2f") + " square meters")
print("Perimeter = " + format(perimeter, ".2f") + " meters")
