# Count the characters: the gap prints "Characters:" and len("Kelvara teaches Python"), 22, between the
# starter's two lines; the exercise asks for len() in so many words.

from kelvara_checklib import check, fail, indented, lines, numbers, says


@check("Prints Characters: and the number of characters, 22")
def characters(program):
    shown = indented(program.printed)
    rows = [row for row in lines(program.printed) if says(row, "characters")]
    if not rows:
        mistake = None
        if 22 in numbers(program.printed):
            mistake = "Print the word Characters: before the number: print(\"Characters:\", len(...))."
        fail(f"Your program printed:\n{shown}\nNo line says Characters:.", mistake)
    found = numbers(rows[0])
    if 22 in found:
        return
    mistake = None
    if 23 in found:
        mistake = "There is an extra space inside the quotes: count exactly Kelvara teaches Python."
    elif 20 in found:
        mistake = "The spaces count too: keep them in the text you give len()."
    elif 7 in found:
        mistake = "That counts only Kelvara: give len() the whole text, Kelvara teaches Python."
    elif "len" in rows[0]:
        mistake = "len(...) is inside the quotes, so it is shown as text: put it outside them."
    fail(f"Your program printed:\n{shown}\nThe line with Characters: should show 22.", mistake)


@check("Lets len() count them")
def uses_len(program):
    if not program.calls("len"):
        fail("Your program has no len(): the exercise asks you to let Python count the characters with it.",
             "len(\"Kelvara teaches Python\") gives the number of characters.")


@check("Keeps the lines around the gap")
def kept(program):
    rows = lines(program.printed)
    if not rows or rows[0] != "Kelvara teaches Python" or rows[-1] != "That is all.":
        fail(f"Your program printed:\n{indented(program.printed)}\nThe first line should still be Kelvara "
             "teaches Python and the last That is all.", "Change only the gap line.")
