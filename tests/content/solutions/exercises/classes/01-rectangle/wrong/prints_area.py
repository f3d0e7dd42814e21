# wrong: area() prints instead of returning
# fails: area() returns width times height
# says: prints its answer instead of returning it
class Rectangle:
    def __init__(self, width: float, height: float):
        self.width = width
        self.height = height

    def area(self) -> float:
        print(self.width * self.height)

    def perimeter(self) -> float:
        return 2 * (self.width + self.height)

    def is_square(self) -> bool:
        return self.width == self.height


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
