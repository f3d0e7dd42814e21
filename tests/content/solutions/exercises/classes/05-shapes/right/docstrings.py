# right: docstrings on each class, and a capital in describe()'s text
import math


class Shape:
    """A flat shape with a name."""

    def __init__(self, name: str):
        self.name = name

    def area(self) -> float:
        return 0

    def describe(self) -> str:
        return f"{self.name.capitalize()} with area {self.area():.2f}"


class Circle(Shape):
    def __init__(self, radius: float):
        super().__init__("circle")
        self.radius = radius

    def area(self) -> float:
        return math.pi * self.radius ** 2


class Square(Shape):
    def __init__(self, side: float):
        super().__init__("square")
        self.side = side

    def area(self) -> float:
        return self.side * self.side


def total_area(shapes: list[Shape]) -> float:
    total = 0
    for shape in shapes:
        total += shape.area()
    return total


shapes = [Circle(1), Square(1.5)]
for shape in shapes:
    print(shape.describe())
print(total_area(shapes))
