# wrong: is_square() returns nothing when the sides differ
# fails: is_square() returns True only
# says: It returns nothing here
class Rectangle:
    def __init__(self, width: float, height: float):
        self.width = width
        self.height = height

    def area(self) -> float:
        return self.width * self.height

    def perimeter(self) -> float:
        return 2 * (self.width + self.height)

    def is_square(self) -> bool:
        if self.width == self.height:
            return True


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
