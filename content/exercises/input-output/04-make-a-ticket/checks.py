# Make a ticket: ticket must be the name, " - seat " and the seat, glued into one text.

from kelvara_checklib import check, fail, has_number, show

CASES = (("Ada", "12A"), ("Li Wei", "3"), ("Bo", "C7"))


@check("ticket holds the name, \" - seat \" and the seat")
def ticket(program):
    for name, seat in CASES:
        run = program.run(name, seat)
        wanted = name + " - seat " + seat
        if "ticket" not in run.names:
            fail("Your program has no variable named ticket: the gap makes it.")
        value = run.names["ticket"]
        if value == wanted:
            continue
        mistake = None
        if isinstance(value, tuple):
            mistake = "The commas make several values, not one text: glue the texts together with +."
        elif isinstance(value, str) and value.replace(" ", "") == wanted.replace(" ", ""):
            mistake = "Look at the spaces: the text in the middle is \" - seat \", with a space at each end."
        elif isinstance(value, str) and value.lower() == wanted.lower():
            mistake = "Write seat in small letters, as the exercise shows."
        elif isinstance(value, str) and "name" in value:
            mistake = "The variables go outside the quotes: name + \" - seat \" + seat."
        elif isinstance(value, str) and value.startswith(seat) and value.endswith(name):
            mistake = "The name comes first, then the seat."
        fail(f"When the check typed {run.typed}, ticket was {show(value)}; expected {show(wanted)}.", mistake)


@check("Prints the ticket and how many characters it has")
def printed(program):
    for name, seat in CASES:
        run = program.run(name, seat)
        wanted = name + " - seat " + seat
        rows = [row.strip() for row in run.printed.replace("Seat: ", "\n").splitlines()]
        if wanted in rows and has_number(run.printed.split(wanted)[-1], len(wanted)):
            continue
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             f"Expected the ticket, {wanted}, and then its {len(wanted)} characters.",
             "Keep the two print() lines below the gap as they are.")
