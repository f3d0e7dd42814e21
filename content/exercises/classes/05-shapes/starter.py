import math

# Write the classes Shape, Circle and Square, and the function total_area(shapes), with type hints.


shapes = [Circle(1), Square(1.5)]
for shape in shapes:
    print(shape.describe())
print(total_area(shapes))
