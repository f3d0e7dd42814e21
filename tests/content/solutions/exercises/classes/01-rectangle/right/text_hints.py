# right: hints written as text, other names for the attributes
class Rectangle:
    def __init__(self, w: "float", h: "float"):
        self.w = w
        self.h = h

    def area(self) -> "float":
        return self.w * self.h

    def perimeter(self) -> "float":
        return self.w + self.h + self.w + self.h

    def is_square(self) -> "bool":
        return self.w - self.h == 0


room = Rectangle(4, 2.5)
print(room.area(), room.perimeter(), room.is_square())
