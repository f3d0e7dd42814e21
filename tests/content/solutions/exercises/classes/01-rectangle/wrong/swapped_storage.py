# wrong: keeps the width as the height and the other way round, and compares with one side
# fails: is_square() returns True only
# says: expected False
class Rectangle:
    def __init__(self, width: float, height: float):
        self.width = width
        self.height = height

    def area(self) -> float:
        return self.width * self.height

    def perimeter(self) -> float:
        return 2 * (self.width + self.height)

    def is_square(self) -> bool:
        return self.width == self.width


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
