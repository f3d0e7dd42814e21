# Tidy a messy text: clean must be "the quick brown fox", made with lower(), split() and join() as the
# exercise asks (the tidy text is not typed in), and printed.

import ast

from kelvara_checklib import check, fail, indented, lines, show

TIDY = "the quick brown fox"


@check("clean holds the quick brown fox")
def clean(program):
    value = program.value("clean", "Your program has no variable named clean: the exercise asks for that name.")
    if value == TIDY:
        return
    mistake = None
    if isinstance(value, list):
        mistake = "clean is a list of words: \" \".join(...) glues them back into one text."
    elif isinstance(value, str) and value.lower() == TIDY:
        mistake = "Make the letters small with lower()."
    elif isinstance(value, str) and value.replace(" ", "") == TIDY.replace(" ", "") and " " not in value:
        mistake = "\"\".join() glues the words with nothing between them: join them with \" \"."
    elif isinstance(value, str) and value.split() == TIDY.split():
        mistake = ("There are still extra spaces: split() without anything between its brackets drops them "
                   "all, and join() puts back exactly one.")
    fail(f"clean is {show(value)}; expected {show(TIDY)}.", mistake)


@check("Prints clean")
def printed(program):
    if TIDY not in lines(program.printed):
        fail(f"Your program printed:\n{indented(program.printed)}\nExpected the line {TIDY}.", "Print the variable clean.")


@check("Lets lower(), split() and join() tidy the text")
def made(program):
    typed = [node for node in ast.walk(program.tree) if isinstance(node, ast.Constant)
             and isinstance(node.value, str) and node.value.strip().lower() == TIDY]
    if typed:
        fail("Your program has the tidy text typed in: the exercise asks lower(), split() and join() to make it "
             "from raw.", "Write clean = \" \".join(raw.lower().split()).")
    for name in ("lower", "split", "join"):
        if not program.calls(name):
            fail(f"Your program has no {name}(): the exercise asks you to tidy the text with lower(), split() "
                 "and join().")
