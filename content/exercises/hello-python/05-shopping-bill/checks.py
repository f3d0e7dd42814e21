# A shopping bill: "Notebooks:" 7.5, "Pens:" 2.4 and "Total:" 9.9, each on a line of its own, worked out
# by Python: none of the three answers is typed into the program, as the exercise says.

import ast

from kelvara_checklib import check, fail, indented, lines, numbers, says


def _line(program, name, value, mistakes):
    shown = indented(program.printed)
    rows = [row for row in lines(program.printed) if says(row, name)]
    if not rows:
        fail(f"Your program printed:\n{shown}\nNo line says {name}:.")
    others = [other for other in ("notebooks", "pens", "total") if other != name and says(rows[0], other)]
    if others:
        fail(f"Your program printed:\n{shown}\n{name.capitalize()}: and {others[0].capitalize()}: are on the same "
             "line; each goes on a line of its own.")
    found = numbers(rows[0])
    if any(abs(number - value) < 1e-9 for number in found):
        return
    mistake = next((why for wrong, why in mistakes if any(abs(n - wrong) < 1e-9 for n in found)), None)
    if mistake is None and any(sign in rows[0] for sign in "*+"):
        mistake = "The calculation is inside the quotes, so it is shown as text: keep it outside them."
    fail(f"Your program printed:\n{shown}\nThe line with {name.capitalize()}: should show {value}.", mistake)


@check("Prints Notebooks: and what the notebooks cost")
def notebooks(program):
    _line(program, "notebooks", 7.5, ((5.5, "3 + 2.5 adds: three notebooks at 2.5 each cost 3 * 2.5."),))


@check("Prints Pens: and what the pens cost")
def pens(program):
    _line(program, "pens", 2.4, ((3.2, "2 + 1.2 adds: two pens at 1.2 each cost 2 * 1.2."),))


@check("Prints Total: and what everything costs")
def total(program):
    _line(program, "total", 9.9, (
        (8.7, "It adds the counts and the prices: multiply each count by its price, then add the two costs."),
        (3.7, "That adds the two prices; the total is 3 notebooks and 2 pens: 3 * 2.5 + 2 * 1.2."),
        (18.5, "The brackets add before they multiply: 3 * 2.5 + 2 * 1.2 needs none, as * comes before +."),
        (9.5, "The pens' price is missing from the total: 3 * 2.5 + 2 * 1.2."),
        (18.0, "It multiplies everything together: add the notebooks' cost and the pens' cost."),
    ))


@check("Lets Python work out the numbers")
def worked_out(program):
    typed = sorted({node.value for node in ast.walk(program.tree) if isinstance(node, ast.Constant)
                    and type(node.value) in (int, float) and any(abs(node.value - answer) < 1e-9
                                                                  for answer in (7.5, 2.4, 9.9))}
                   | {number for node in ast.walk(program.tree) if isinstance(node, ast.Constant)
                      and isinstance(node.value, str) for number in numbers(node.value)
                      if any(abs(number - answer) < 1e-9 for answer in (7.5, 2.4, 9.9))})
    if typed:
        fail("Your program has the answer %s typed in: the exercise asks Python to work out each number "
             "from the counts and the prices." % typed[0], "Write the calculation, such as 3 * 2.5, in place of its answer.")
