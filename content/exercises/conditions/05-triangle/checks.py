# What kind of triangle?: "not a triangle" when a side is at least the other two together, else
# "equilateral", "isosceles" or "scalene"; exactly one of the four words is printed.

from kelvara_checklib import check, fail, says

KINDS = ("not a triangle", "equilateral", "isosceles", "scalene")


def _kind(a, b, c):
    if a >= b + c or b >= a + c or c >= a + b:
        return "not a triangle"
    if a == b == c:
        return "equilateral"
    if a == b or b == c or a == c:
        return "isosceles"
    return "scalene"


def _said(printed):
    said = [kind for kind in KINDS if says(printed, kind)]
    if "not a triangle" in said:
        said = [kind for kind in said if kind != "scalene" or says(printed.replace("not a triangle", ""), kind)]
    return said


def _try(program, cases, mistakes):
    for sides in cases:
        run = program.run(*[str(side) for side in sides])
        wanted = _kind(*sides)
        said = _said(run.printed)
        if said == [wanted]:
            continue
        mistake = None
        if len(said) > 1:
            mistake = "It says more than one kind: an if, elifs and one else make exactly one branch run."
        else:
            mistake = next((why for case, why in mistakes if case == sides), None)
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\nExpected {wanted}.", mistake)


@check("Says not a triangle when one side is as long as the other two together, or longer")
def not_triangle(program):
    _try(program, ((1, 2, 3), (1, 2, 10), (10, 1, 2), (2, 10, 1), (0, 0, 0), (5, 2.5, 2.5)), (
        ((1, 2, 3), "1 + 2 is exactly 3: a side as long as the other two together makes no triangle, so use >=."),
        ((10, 1, 2), "Compare every side with the other two together, not only the last one."),
        ((2, 10, 1), "Compare every side with the other two together, not only the last one."),
        ((0, 0, 0), "Ask whether the sides make a triangle at all before anything else."),
    ))


@check("Says equilateral when all three sides are equal")
def equilateral(program):
    _try(program, ((3, 3, 3), (2.5, 2.5, 2.5), (10, 10, 10)), (
        ((3, 3, 3), "Three equal sides are also two equal sides: ask about all three before two."),
    ))


@check("Says isosceles when exactly two sides are equal")
def isosceles(program):
    _try(program, ((3, 3, 5), (5, 3, 3), (3, 5, 3), (2.5, 4, 2.5)), (
        ((3, 3, 5), "a == b or b == c for all three equal needs and: a == b and b == c."),
        ((3, 5, 3), "Two equal sides can be the first and the last: ask a == c too."),
        ((5, 3, 3), "Two equal sides can be the last two: ask b == c too."),
    ))


@check("Says scalene when no two sides are equal")
def scalene(program):
    _try(program, ((3, 4, 5), (7, 5, 3), (2.5, 3.5, 4.5)), ())
