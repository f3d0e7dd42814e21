# right: int | float hints and an f-string kept in a variable
import math


class Shape:
    def __init__(self, name: str):
        self.name = name

    def area(self) -> int | float:
        return 0

    def describe(self) -> str:
        size = self.area()
        text = f"{self.name} with area {size:.2f}"
        return text


class Circle(Shape):
    def __init__(self, radius: int | float):
        super().__init__(name="circle")
        self.radius = radius

    def area(self) -> int | float:
        return self.radius ** 2 * math.pi


class Square(Shape):
    def __init__(self, side: int | float):
        super().__init__(name="square")
        self.side = side

    def area(self) -> int | float:
        return self.side * self.side


def total_area(shapes: list[Shape]) -> int | float:
    total = 0
    for shape in shapes:
        total += shape.area()
    return total


shapes = [Circle(1), Square(1.5)]
for shape in shapes:
    print(shape.describe())
print(total_area(shapes))
