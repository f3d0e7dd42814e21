# right: a function for each result
def area(length, width):
    return length * width


def perimeter(length, width):
    return 2 * (length + width)


length = float(input("Length (m): "))
width = float(input("Width (m): "))
print("The room's area is", area(length, width), "square meters")
print("The room's perimeter is", perimeter(length, width), "meters")
