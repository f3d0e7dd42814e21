# Warm-up: even_squares(numbers) returns, in order, the squares of the even numbers of a list, built with
# a list comprehension, as the task asks in so many words.

import ast

from kelvara_checklib import check, fail, show, show_call

CASES = ([1, 2, 3, 4, 5, 6], [], [7, 9], [0, -2, -3, 10], [4, 4])


@check("Returns the squares of the even numbers, in order: [4, 16, 36] for 1 to 6")
def squares(program):
    for numbers in CASES:
        result, printed = program.capture("even_squares", list(numbers))
        expected = [n * n for n in numbers if n % 2 == 0]
        if result == expected and isinstance(result, list):
            continue
        mistake = None
        if result == [n * n for n in numbers]:
            mistake = "It squares every number: add if n % 2 == 0 at the end of the comprehension."
        elif result == [n for n in numbers if n % 2 == 0]:
            mistake = "It keeps the even numbers but does not square them: n * n at the front of the comprehension."
        elif result == [n * n for n in numbers if n % 2 == 1]:
            mistake = "It keeps the odd numbers: a number is even when n % 2 == 0."
        elif result is None and printed.strip():
            mistake = "It prints the list instead of returning it: use return."
        elif not isinstance(result, list) and hasattr(result, "__next__"):
            mistake = "It returns a generator: square brackets around the comprehension make a list."
        elif result == [n * 2 for n in numbers if n % 2 == 0]:
            mistake = "n * 2 doubles a number; its square is n * n, or n ** 2."
        shown = "a generator" if hasattr(result, "__next__") else show(result)
        fail(f"{show_call('even_squares', (numbers,))} returned {shown}; expected {show(expected)}.", mistake)


@check("Builds the list with a list comprehension")
def comprehension(program):
    program.function("even_squares")
    found = [node for node in ast.walk(program.tree)
             if isinstance(node, (ast.FunctionDef, ast.Lambda)) and getattr(node, "name", "even_squares") == "even_squares"]
    if not any(isinstance(inner, ast.ListComp) for node in found for inner in ast.walk(node)):
        fail("even_squares() does not use a list comprehension: the task asks for one.",
             "Build the list in one line: return [n * n for n in numbers if n % 2 == 0].")
