# wrong: no type hints at all
# fails: Every parameter
# says: __init__() has no type hint for width and height
class Rectangle:
    def __init__(self, width, height):
        self.width = width
        self.height = height

    def area(self):
        return self.width * self.height

    def perimeter(self):
        return 2 * (self.width + self.height)

    def is_square(self):
        return self.width == self.height


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
