# right: asks for the width first, units after the numbers
width = float(input("How wide is the room in meters? "))
length = float(input("How long is the room in meters? "))
print(str(length * width) + " m² of floor")
print(str(2 * length + 2 * width) + " m around the walls")
