# right: from math import pi, and the round-trip through % formatting
from math import pi


class Shape:
    def __init__(self, name: str):
        self.name = name

    def area(self) -> float:
        return 0

    def describe(self) -> str:
        return "%s with area %.2f" % (self.name, self.area())


class Circle(Shape):
    def __init__(self, r: float):
        super().__init__("circle")
        self.r = r

    def area(self) -> float:
        return pi * self.r ** 2


class Square(Shape):
    def __init__(self, length: float):
        Shape.__init__(self, "square")
        self.length = length

    def area(self) -> float:
        return self.length * self.length


def total_area(shapes: "list[Shape]") -> "float":
    result = 0.0
    for item in shapes:
        result = result + item.area()
    return result


shapes = [Circle(1), Square(1.5)]
for shape in shapes:
    print(shape.describe())
print(total_area(shapes))
