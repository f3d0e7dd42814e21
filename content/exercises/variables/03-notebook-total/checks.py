# Fix the notebook total: price is the text "4", so price * count repeats it. Mended, price is the number
# 4 (or made one with int()), total the product of price and count, 12, and the program prints it;
# the answer is not typed in.

import ast

from kelvara_checklib import check, fail, has_number, indented, show


@check("Works out total, 12, from price and count")
def total(program):
    program.value("price", "Your program has no variable named price any more: keep it.")
    program.value("count", "Your program has no variable named count any more: keep it.")
    price = program.value("price")
    value = program.value("total", "Your program has no variable named total any more: keep it.")
    if type(value) not in (int, float) or value != 12:
        mistake = None
        if isinstance(value, str):
            mistake = (f"price is {show(price)}, a text, and a text times 3 is the text three times over: write "
                       "the price as a number, without quotes." if isinstance(price, str) else
                       "total is a text: work it out from the numbers price and count.")
        elif value == 7:
            mistake = "price + count adds them: 3 notebooks at 4 each cost price * count."
        fail(f"total is {show(value)}; expected the number 12, price times count.", mistake)
    typed = [node for node in ast.walk(program.tree) if isinstance(node, ast.Constant)
             and (node.value == 12 and type(node.value) in (int, float) or
                  isinstance(node.value, str) and "12" in node.value)]
    if typed:
        fail("Your program has the answer, 12, typed in: the exercise asks Python to work it out from price "
             "and count.", "Write total = price * count.")


@check("Prints Total: 12")
def printed(program):
    if not has_number(program.printed, 12):
        fail(f"Your program printed:\n{indented(program.printed)}\nExpected Total: 12.",
             "Print the variable total itself, without quotes around its name." if "total" in program.printed.lower()
             .replace("total:", "") else None)
