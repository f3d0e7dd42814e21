# wrong: round() drops the zeros of 9.00
# fails: describe() gives the name and the area with two decimals
# says: round() drops zeros at the end
import math


class Shape:
    def __init__(self, name: str):
        self.name = name

    def area(self) -> float:
        return 0

    def describe(self) -> str:
        return self.name + " with area " + str(round(self.area(), 2))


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
