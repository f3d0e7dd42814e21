# Input and Output: ask for a favourite colour, then print a friendly sentence that uses the answer.
#
# The question is what the program prints before it waits for the answer; the sentence is what it
# prints after. Two colours are typed in turn, so a sentence with a colour written into the code fails.

from kelvara_checklib import check, fail, indented, says, words

INPUT = "green\n"

COLORS = ("teal", "purple")


def question(program):
    """What the program prints before it reads its first answer, and whether it reads one at all."""
    run = program.run(crash_ok=True)
    return run.printed, run.error_name == "EOFError"


def answer(program, color):
    """The run typing `color` and what it printed after the question."""
    asked, _ = question(program)
    run = program.run(color)
    after = run.printed[len(asked):] if run.printed.startswith(asked) else run.printed
    return run, after


def holder(run, color):
    """The name of the variable that holds the typed answer, or None."""
    for name, value in run.names.items():
        if isinstance(value, str) and value.strip().lower() == color:
            return name
    return None


@check("Asks for a favorite color")
def asks_for_a_color(program):
    asked, reads = question(program)
    if not reads:
        fail("Your program did not stop to let the user type an answer. It printed:\n%s" % indented(asked),
             "Ask with input() and keep the answer: color = input(\"What is your favorite color? \").")
    if "colo" not in asked.lower():
        fail("Your program asks:\n%s\nThe question does not mention a color, so the user cannot know what "
             "to type." % indented(asked),
             "It still asks the example's question: ask for a favorite color instead."
             if says(asked, "name") else None)


@check("Uses the typed color in its sentence")
def uses_the_answer(program):
    runs = [(color,) + answer(program, color) for color in COLORS]
    for color, run, after in runs:
        if not says(after, color):
            name = holder(run, color)
            if name and name.lower() in after.lower():
                mistake = ("The word %s in quotes prints just that word: leave %s outside the quotes, as in "
                           "\"I like \" + %s + \" too!\"." % (name, name, name))
            elif "built-in function input" in after:
                mistake = ("Printing input itself shows the function, not the answer: keep the answer with "
                           "color = input(...) and print color.")
            elif runs[0][2] == runs[1][2]:
                mistake = ("It prints the same sentence whatever color is typed: put the variable that holds "
                           "the answer in the sentence.")
            elif name is None:
                mistake = "Keep what input() gives in a variable, as in color = input(...), and print it."
            else:
                mistake = "Put %s in the sentence you print." % name
            fail("When the check typed %s, your program showed:\n%s\nThe color %s is not in what it printed "
                 "after the question." % (color, run.shown, color), mistake)


@check("Prints a sentence around the color, not the color alone")
def prints_a_sentence(program):
    for color in COLORS:
        run, after = answer(program, color)
        said = words(after)
        if color in said:
            said.remove(color)
        if len(said) < 2:
            fail("When the check typed %s, your program showed:\n%s\nExpected a friendly sentence that uses "
                 "the color, such as: I like %s too!" % (color, run.shown, color),
                 "Join words and the answer in one print(): print(\"I like \" + color + \" too!\").")
