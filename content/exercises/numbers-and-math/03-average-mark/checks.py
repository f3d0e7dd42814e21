# Fix the average: a + b + c / 3 divides only c; mended, the program prints the average of the three
# marks, decimal ones too, to two decimals at least.

from kelvara_checklib import check, fail, has_number, same_number, numbers

CASES = (("60", "70", "80", 70), ("1", "2", "4", 7 / 3), ("7.5", "8", "9", 24.5 / 3), ("0", "0", "0", 0),
         ("90", "100", "95", 95))


@check("Prints the average of the three marks")
def average(program):
    for first, second, third, mean in CASES:
        run = program.run(first, second, third)
        shown = run.printed.split("Third mark:")[-1]
        if has_number(shown, mean):
            continue
        a, b, c = float(first), float(second), float(third)
        found = numbers(shown)
        mistake = None
        if any(same_number(n, a + b + c / 3) for n in found):
            mistake = "Python divides before it adds: put brackets around the sum, (a + b + c) / 3."
        elif any(same_number(n, (a + b + c) / 2) for n in found):
            mistake = "There are three marks: divide by 3."
        elif any(same_number(n, (a + b + c) // 3) or same_number(n, round((a + b + c) / 3)) for n in found):
            mistake = "It drops the decimals: / keeps them, while // and round() do not."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected the average, {round(mean, 2)}.", mistake)
