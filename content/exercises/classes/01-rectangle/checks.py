# Warm-up, with type hints: Rectangle(width, height) with area(), perimeter() and is_square(), which
# return a number, a number and True or False; every parameter but self has a type hint, and the three
# methods have a hint for what they return, as the task asks in so many words. Which hints they are is
# the learner's choice (float, int, int | float, or written as text).

import inspect

from kelvara_checklib import check, fail, same_number, show


def _rectangle(program, width, height):
    made = program.function("Rectangle", "Your program does not define a class called Rectangle: the task asks "
                            "for one.")
    return program.call(made, width, height, shown=f"Rectangle({show(width)}, {show(height)})")


def _method(program, shape, name, width, height):
    """Calls shape.name(): (what it returned, what it printed, how the shape was made)."""
    made = f"Rectangle({show(width)}, {show(height)})"
    method = getattr(shape, name, None)
    if not callable(method):
        fail(f"A Rectangle has no method {name}(): the task asks for one.")
    result, printed = program.capture(method, shown=f"{made}.{name}()")
    return result, printed, made


def _number(program, name, width, height, expected, wrong):
    shape = _rectangle(program, width, height)
    result, printed, made = _method(program, shape, name, width, height)
    if isinstance(result, (int, float)) and not isinstance(result, bool) and same_number(result, expected, 6):
        return
    mistake = None
    if result is None and printed.strip():
        mistake = f"{name}() prints its answer instead of returning it: use return."
    elif result is None:
        mistake = f"{name}() returns nothing: end it with return and the result."
    else:
        for value, why in wrong:
            if isinstance(result, (int, float)) and same_number(result, value, 6):
                mistake = why
                break
    fail(f"{made}.{name}() returned {show(result)}; expected {expected:g}.", mistake)


@check("area() returns width times height: Rectangle(4, 2.5).area() gives 10")
def area(program):
    for width, height in ((4, 2.5), (3, 3), (10, 0.5)):
        _number(program, "area", width, height, width * height,
                ((width + height, "That is width plus height: the area is width times height."),
                 (2 * (width + height), "That is the perimeter: the area is width times height.")))


@check("perimeter() returns the length all round: Rectangle(4, 2.5).perimeter() gives 13")
def perimeter(program):
    for width, height in ((4, 2.5), (3, 3), (10, 0.5)):
        _number(program, "perimeter", width, height, 2 * (width + height),
                ((width + height, "That is two of the four sides: add all four, 2 * (width + height)."),
                 (width * 2 + height, "Only the width is doubled: put width + height in brackets before you "
                  "multiply by 2."),
                 (width * height, "That is the area: the perimeter adds up the four sides.")))


@check("is_square() returns True only when width and height are the same")
def is_square(program):
    for width, height, square in ((3, 3, True), (4, 2.5, False), (2.5, 2.5, True), (1, 2, False)):
        shape = _rectangle(program, width, height)
        result, printed, made = _method(program, shape, "is_square", width, height)
        if result is square:
            continue
        mistake = None
        if isinstance(result, str):
            mistake = "Return True or False themselves, without quotes."
        elif result is None:
            mistake = ("It returns nothing here: return the comparison itself, return self.width == "
                       "self.height.")
        fail(f"{made}.is_square() returned {show(result)}; expected {square}.", mistake)


def _missing_hints(function, returns):
    try:
        signature = inspect.signature(function)
    except (TypeError, ValueError):
        return []
    missing = [name for name, parameter in list(signature.parameters.items())[1:]
               if parameter.annotation is inspect.Parameter.empty]
    if returns and signature.return_annotation is inspect.Signature.empty:
        missing.append("what it returns")
    return missing


@check("Every parameter, and what area(), perimeter() and is_square() return, has a type hint")
def hints(program):
    made = program.function("Rectangle", "Your program does not define a class called Rectangle: the task asks "
                            "for one.")
    for name, returns in (("__init__", False), ("area", True), ("perimeter", True), ("is_square", True)):
        method = getattr(made, name, None)
        if method is None or not callable(method):
            fail(f"A Rectangle has no method {name}(): the task asks for one.")
        missing = _missing_hints(method, returns)
        if missing:
            shown = "__init__()" if name == "__init__" else name + "()"
            fail(f"{shown} has no type hint for {' and '.join(missing)}.",
                 "Write the hint after a colon for a parameter, width: float, and after -> for what a method "
                 "returns: def area(self) -> float:.")
