# wrong: no brackets in perimeter()
# fails: perimeter() returns the length all round
# says: Only the width is doubled
class Rectangle:
    def __init__(self, width: float, height: float):
        self.width = width
        self.height = height

    def area(self) -> float:
        return self.width * self.height

    def perimeter(self) -> float:
        return self.width * 2 + self.height

    def is_square(self) -> bool:
        return self.width == self.height


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
