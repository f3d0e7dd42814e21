# Strings and Formatting: the text "  learning PYTHON is fun  ", without its extra spaces and in title
# case, printed inside a sentence made with an f-string.

import ast
import re

from kelvara_checklib import check, fail, indented, words

GIVEN = "  learning PYTHON is fun  "
TIDY = "Learning Python Is Fun"


def _texts(program):
    """The program's own texts in quotes (an f-string's fixed parts included)."""
    return [node.value for node in ast.walk(program.tree)
            if isinstance(node, ast.Constant) and isinstance(node.value, str)]


def _lines_with_tidy(program, any_case=False):
    if any_case:
        return [line for line in program.printed.splitlines() if TIDY.lower() in line.lower()]
    return [line for line in program.printed.splitlines() if TIDY in line]


@check("Starts from the task's text, \"  learning PYTHON is fun  \"")
def given_text(program):
    if not any("learning PYTHON is fun" in text and text != text.strip() for text in _texts(program)):
        fail("Your program does not have the text \"  learning PYTHON is fun  \" in it, with its "
             "spaces at both ends: the task asks you to start from exactly that text and tidy it with code.",
             "Copy the text as the task gives it: text = \"  learning PYTHON is fun  \"")


@check("Prints it in title case: Learning Python Is Fun")
def title_case(program):
    if any(TIDY in text for text in _texts(program)):
        fail("Your program has Learning Python Is Fun typed out in its code: the task asks you to make it "
             "from the text with a string method.",
             "title() gives every word a capital first letter: text.title()")
    if not _lines_with_tidy(program):
        mistake = None
        printed = program.printed
        if "Learning python is fun" in printed:
            mistake = "capitalize() makes only the first letter a capital: title() does every word."
        elif "learning PYTHON is fun" in printed:
            mistake = "Keep the result of title(): a string never changes, so write tidy = text.title()."
        elif "LEARNING PYTHON IS FUN" in printed:
            mistake = ("upper() makes every letter a capital: title() gives each word one capital "
                       "first letter.")
        elif "learning python is fun" in printed:
            mistake = "lower() makes every letter small: title() gives each word a capital first letter."
        fail(f"Your program printed:\n{indented(printed)}\nExpected Learning Python Is Fun, with a "
             "capital first letter on every word.", mistake)


@check("Removes the extra spaces")
def no_extra_spaces(program):
    lines = _lines_with_tidy(program, any_case=True)
    if not lines:
        fail("Your program does not print learning python is fun yet: see the check above.")
    # The tidy text keeps one space at most on each side, as a sentence has between words.
    if all(re.search(r"\s\s" + TIDY + r"|" + TIDY + r"\s\s", line, re.IGNORECASE) for line in lines):
        fail(f"Your program printed:\n{indented(chr(10).join(lines))}\n"
             "The spaces around the text are still there.",
             "strip() removes the spaces at both ends; keep its result: tidy = text.strip().title()")


@check("Prints it inside a sentence made with an f-string")
def in_a_sentence(program):
    lines = _lines_with_tidy(program, any_case=True)
    if not lines:
        fail("Your program does not print learning python is fun yet: see the checks above.")
    if not any(len(words(line)) > len(words(TIDY)) for line in lines):
        fail(f"Your program printed:\n{indented(chr(10).join(lines))}\n"
             "Expected a sentence with words of your own around the text, such as "
             "Today's motto: Learning Python Is Fun.")
    if not any(isinstance(node, ast.JoinedStr) and any(isinstance(part, ast.FormattedValue)
                                                       for part in node.values)
               for node in ast.walk(program.tree)):
        fail("Your program makes its sentence without an f-string: the task asks for one.",
             "Put an f before the quotes and the value in curly braces: print(f\"Today's motto: {tidy}\")")
