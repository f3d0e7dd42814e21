# wrong: Square is a class of its own, not a Shape
# fails: Circle and Square are subclasses of Shape
# says: Square is not a subclass of Shape
import math


class Shape:
    def __init__(self, name: str):
        self.name = name

    def area(self) -> float:
        return 0

    def describe(self) -> str:
        return f"{self.name} with area {self.area():.2f}"


class Circle(Shape):
    def __init__(self, radius: float):
        super().__init__("circle")
        self.radius = radius

    def area(self) -> float:
        return math.pi * self.radius ** 2


class Square:
    def __init__(self, side: float):
        self.name = "square"
        self.side = side

    def area(self) -> float:
        return self.side * self.side

    def describe(self) -> str:
        return f"{self.name} with area {self.area():.2f}"


def total_area(shapes: list[Shape]) -> float:
    total = 0
    for shape in shapes:
        total += shape.area()
    return total


shapes = [Circle(1), Square(1.5)]
for shape in shapes:
    print(shape.describe())
print(total_area(shapes))
