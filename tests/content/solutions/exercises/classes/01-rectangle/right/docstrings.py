# right: docstrings, and area() used by nothing else
class Rectangle:
    """A rectangle, by its width and height."""

    def __init__(self, width: float, height: float):
        self.width = width
        self.height = height

    def area(self) -> float:
        """Width times height."""
        result = self.width * self.height
        return result

    def perimeter(self) -> float:
        """The length all round."""
        sides = self.width + self.height
        return sides * 2

    def is_square(self) -> bool:
        """Whether both sides are the same."""
        same = self.width == self.height
        return same


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
