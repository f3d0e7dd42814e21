# Stretch, with inheritance and type hints: Shape(name) with area() (0) and describe() ("circle with area
# 3.14": the name, and the area with two decimals); Circle(radius) and Square(side), subclasses that give
# Shape their name and have an area() of their own; total_area(shapes); every parameter but self, and what
# every method and function returns (but __init__), with a type hint, as the task asks in so many words.

import inspect
import math

from kelvara_checklib import check, fail, has_number, same_number, says, show


def _classes(program):
    shape = program.function("Shape", "Your program does not define a class called Shape: the task asks for one.")
    circle = program.function("Circle", "Your program does not define a class called Circle: the task asks for one.")
    square = program.function("Square", "Your program does not define a class called Square: the task asks for one.")
    for made in (circle, square):
        if not (isinstance(made, type) and isinstance(shape, type) and issubclass(made, shape)):
            fail(f"{getattr(made, '__name__', 'It')} is not a subclass of Shape.",
                 f"Write class {getattr(made, '__name__', 'Circle')}(Shape): so that it is a kind of Shape.")
    return shape, circle, square


@check("Circle and Square are subclasses of Shape")
def subclasses(program):
    _classes(program)


def _area(program, made, shown, expected, radius=None):
    result = program.method(made, "area", shown=f"{shown}.area()")
    number = isinstance(result, (int, float)) and not isinstance(result, bool)
    if number and same_number(result, expected, 6):
        return
    mistake = None
    if number and result == 0:
        mistake = "It gives Shape's area(), 0: give the subclass an area() of its own."
    elif number and radius is not None:
        if same_number(result, 3.14 * radius ** 2, 6) or same_number(result, 3.14159 * radius ** 2, 6):
            mistake = "That number for pi is not precise enough: use math.pi."
        elif same_number(result, math.pi * 2 * radius, 6):
            mistake = "That is the length round the circle: the area is math.pi * radius ** 2."
        elif same_number(result, (math.pi * radius) ** 2, 6):
            mistake = "Only the radius is squared: math.pi * radius ** 2."
    elif result is None:
        mistake = "area() returns nothing: end it with return and the area."
    fail(f"{shown}.area() returned {show(result)}; expected {expected:.6g}.", mistake)


@check("area() is math.pi times the radius squared for a circle, side times side for a square")
def areas(program):
    shape, circle, square = _classes(program)
    blob = program.call(shape, "blob", shown="Shape('blob')")
    _area(program, blob, "Shape('blob')", 0)
    for radius in (1, 2.5, 10):
        made = program.call(circle, radius, shown=f"Circle({radius})")
        _area(program, made, f"Circle({radius})", math.pi * radius ** 2, radius)
    for side in (3, 1.5, 0.1):
        made = program.call(square, side, shown=f"Square({side})")
        _area(program, made, f"Square({side})", side * side)


def _describes(program, made, shown, name, area):
    text = program.method(made, "describe", shown=f"{shown}.describe()")
    written = f"{area:.2f}"
    if isinstance(text, str) and says(text, name) and written in text:
        return
    mistake = None
    if not isinstance(text, str):
        mistake = ("describe() prints instead of returning: return the text." if text is None else
                   "describe() returns text: build it from the name and the area.")
    elif not says(text, name):
        mistake = f"The text does not name the shape, {name}: give its name to Shape's __init__ with super().__init__(\"{name}\")."
    elif has_number(text, area):
        mistake = ("The area is not written with two decimals: round() drops zeros at the end, so write it with "
                   "f\"{area:.2f}\".")
    fail(f"{shown}.describe() returned {show(text)}; expected the name {name} and the area {written}, as in "
         f"'{name} with area {written}'.", mistake)


def _triangle(shape):
    """A subclass of the learner's Shape that the check makes itself, to see that Shape's describe() works
    for any shape."""

    def make(self):
        shape.__init__(self, "triangle")

    def area(self):
        return 6.0

    return type("Triangle", (shape,), {"__init__": make, "area": area})


@check("describe() gives the name and the area with two decimals: circle with area 3.14")
def describes(program):
    shape, circle, square = _classes(program)
    for made, shown, name, area in ((program.call(circle, 1, shown="Circle(1)"), "Circle(1)", "circle", math.pi),
                                    (program.call(square, 1.5, shown="Square(1.5)"), "Square(1.5)", "square", 2.25),
                                    (program.call(square, 3, shown="Square(3)"), "Square(3)", "square", 9)):
        _describes(program, made, shown, name, area)
    triangle = program.call(_triangle(shape), shown="a Triangle(Shape) made by the check")
    text = program.method(triangle, "describe", shown="describe() of a Triangle, a subclass of Shape")
    if not (isinstance(text, str) and says(text, "triangle") and "6.00" in text):
        fail(f"The check made a subclass of your Shape, a triangle of area 6.0, and its describe() returned "
             f"{show(text)}; expected 'triangle with area 6.00'.",
             "Shape's describe() should work for every shape: use self.name and self.area() in it.")


@check("total_area() adds up the areas of a list of shapes, 0 for none")
def total(program):
    shape, circle, square = _classes(program)
    shapes = [program.call(circle, 1, shown="Circle(1)"), program.call(square, 2, shown="Square(2)"),
              program.call(square, 0.5, shown="Square(0.5)")]
    for chosen, shown, expected in ((shapes, "[Circle(1), Square(2), Square(0.5)]", math.pi + 4.25),
                                    ([], "[]", 0), (shapes[1:2], "[Square(2)]", 4)):
        result = program.call("total_area", list(chosen), shown=f"total_area({shown})")
        if not (isinstance(result, (int, float)) and not isinstance(result, bool) and same_number(result, expected, 6)):
            fail(f"total_area({shown}) returned {show(result)}; expected {expected:.6g}.",
                 "Start a total at 0 and add shape.area() for each shape of the list." if not chosen or result is None
                 else None)


def _missing(function, returns):
    try:
        signature = inspect.signature(function)
    except (TypeError, ValueError):
        return []
    parameters = list(signature.parameters.items())
    if parameters and parameters[0][0] == "self":
        parameters = parameters[1:]
    missing = [name for name, parameter in parameters if parameter.annotation is inspect.Parameter.empty]
    if returns and signature.return_annotation is inspect.Signature.empty:
        missing.append("what it returns")
    return missing


@check("Every parameter, and what each method and function returns, has a type hint")
def hints(program):
    shape, circle, square = _classes(program)
    checked = [(made.__name__ + "." + name, getattr(made, name), name != "__init__")
               for made in (shape, circle, square) for name in ("__init__", "area", "describe")
               if name in vars(made)]
    checked.append(("total_area", program.function("total_area"), True))
    for shown, function, returns in checked:
        missing = _missing(function, returns)
        if missing:
            fail(f"{shown}() has no type hint for {' and '.join(missing)}.",
                 "Write the hint after a colon for a parameter, radius: float, and after -> for what it "
                 "returns: def area(self) -> float:, def total_area(shapes: list[Shape]) -> float:.")
