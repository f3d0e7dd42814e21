# right: -> None on __init__, int | float hints, and an if in is_square()
class Rectangle:
    def __init__(self, width: int | float, height: int | float) -> None:
        self.width = width
        self.height = height

    def area(self) -> int | float:
        return self.width * self.height

    def perimeter(self) -> int | float:
        return self.width * 2 + self.height * 2

    def is_square(self) -> bool:
        if self.width == self.height:
            return True
        return False


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
