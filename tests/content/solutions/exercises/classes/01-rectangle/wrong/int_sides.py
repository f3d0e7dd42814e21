# wrong: int() drops the decimals of the sides
# fails: area() returns width times height
# says: expected 10
class Rectangle:
    def __init__(self, width: float, height: float):
        self.width = width
        self.height = int(height)

    def area(self) -> float:
        return self.width * self.height

    def perimeter(self) -> float:
        return 2 * (self.width + self.height)

    def is_square(self) -> bool:
        return self.width == self.height


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
