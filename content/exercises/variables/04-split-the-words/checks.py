# Cut a sentence into words: words must be ["Python", "is", "a", "friendly", "language"], made with
# split() (the exercise asks for it), and the given prints must still show the list and Words: 5.

from kelvara_checklib import check, fail, has_number, indented, lines, says, show

WORDS = ["Python", "is", "a", "friendly", "language"]


@check("words is the list of the sentence's words")
def words(program):
    value = program.value("words", "Your program has no variable named words: the gap makes it.")
    if value == WORDS:
        return
    mistake = None
    if isinstance(value, str):
        mistake = "words is still a text: split() cuts a text into a list of its words."
    elif isinstance(value, list) and "" in value:
        mistake = ("split(\" \") makes an empty word between two spaces; split() with nothing between its "
                   "brackets cuts at any run of spaces.")
    elif isinstance(value, list) and [str(word).lower() for word in value] == [w.lower() for w in WORDS]:
        mistake = "Keep the words as they are written, with their capital letters."
    elif isinstance(value, list) and len(value) == 1:
        mistake = "split() with nothing between its brackets cuts at the spaces."
    fail(f"words is {show(value)}; expected {show(WORDS)}.", mistake)


@check("Lets split() cut the sentence")
def uses_split(program):
    if not program.calls("split"):
        fail("Your program has no split(): the exercise asks you to let it cut the sentence into words.",
             "Write words = sentence.split().")


@check("Prints the list of words and Words: 5")
def shown(program):
    rows = lines(program.printed)
    if not rows or rows[0] != str(WORDS) or not any(says(row, "words") and has_number(row, 5) for row in rows):
        fail(f"Your program printed:\n{indented(program.printed)}\nExpected:\n{indented(str(WORDS))}\n    Words: 5",
             "Keep the two print() lines below the gap as they are.")
