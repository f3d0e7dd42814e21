# Write the class Rectangle here, with type hints.


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
