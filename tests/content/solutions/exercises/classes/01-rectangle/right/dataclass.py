# right: a dataclass, whose fields carry the hints
from dataclasses import dataclass


@dataclass
class Rectangle:
    width: float
    height: float

    def area(self) -> float:
        return self.width * self.height

    def perimeter(self) -> float:
        return 2 * self.width + 2 * self.height

    def is_square(self) -> bool:
        return self.width == self.height


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
