# A name badge: HELLO on one line, "my name is" on the next, and a name (any) on the line after it.
# Lines around them (a border of stars) do not matter, nor do case and punctuation.

from kelvara_checklib import check, fail, indented, lines, says


@check("Prints HELLO, my name is and a name, each on a line of its own")
def badge(program):
    rows = lines(program.printed)
    shown = indented(program.printed)
    hello = [i for i, row in enumerate(rows) if says(row, "hello")]
    if not hello:
        fail(f"Your program printed:\n{shown}\nNo line says HELLO.",
             "Check the spelling, and put the word inside quotes: print(\"HELLO\").")
    first = hello[0]
    if says(rows[first], "my name is"):
        fail(f"Your program printed:\n{shown}\nHELLO and my name is are on the same line; each goes on a line "
             "of its own.", "Use one print() for each line of the badge.")
    if first + 1 >= len(rows) or not says(rows[first + 1], "my name is"):
        mistake = None
        if any(says(row, "my name is") for row in rows[:first]):
            mistake = "HELLO comes first, then my name is: the program prints its lines from top to bottom."
        fail(f"Your program printed:\n{shown}\nThe line after HELLO should say my name is.", mistake)
    below = rows[first + 1][len("my name is"):].strip(" :,.-")
    if below:
        fail(f"Your program printed:\n{shown}\nThe name is on the line of my name is; it goes on the line "
             "below.", "Print the name with a print() of its own.")
    if first + 2 >= len(rows) or says(rows[first + 2], "my name is") or not any(
            ch.isalpha() for ch in rows[first + 2]):
        fail(f"Your program printed:\n{shown}\nThe third line, the name, is missing.",
             "Add a print() with the name you chose, in quotes, after my name is.")
