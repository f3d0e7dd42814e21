# wrong: hints for the parameters only
# fails: Every parameter
# says: area() has no type hint for what it returns
class Rectangle:
    def __init__(self, width: float, height: float):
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
