# Split the bill: share = (total + tip) / people, the tip being 10 % of the total; the starter prints it
# with two decimals.

from kelvara_checklib import check, fail, has_number, same_number, show

CASES = (("100", "4"), ("45.5", "3"), ("10", "1"), ("0", "5"), ("87.2", "2"))


@check("share holds the total and the tip, divided by the number of people")
def share(program):
    for total, people in CASES:
        run = program.run(total, people)
        wanted = float(total) * 1.1 / int(people)
        value = run.names.get("share")
        if type(value) in (int, float) and same_number(value, wanted) and has_number(run.printed, wanted):
            continue
        t, p = float(total), int(people)
        mistake = None
        if value is None and "share" not in run.names:
            fail("Your program has no variable named share: the gap makes it.")
        elif type(value) in (int, float) and same_number(value, t / p) and t:
            mistake = "The tip is missing: add tip to the total before you divide."
        elif type(value) in (int, float) and same_number(value, t + t * 0.1 / p) and p > 1:
            mistake = "Python divides before it adds: put brackets around total + tip."
        elif type(value) in (int, float) and same_number(value, (t * 1.1) // p):
            mistake = "// drops the decimals: divide with /."
        fail(f"When the check typed {run.typed}, share was {show(value)}; expected {wanted:.2f}.", mistake)
