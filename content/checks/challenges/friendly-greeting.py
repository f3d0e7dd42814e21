# Friendly Greeting: greet(name) returns "Hello, <name>!". Its own tests greet Ada and Sam; these
# try names a greeting written for those two alone would miss, a name of two words, and names whose
# capitals must stay as they are given.

from kelvara_checklib import check, fail, show


def expect_greeting(program, name):
    result, printed = program.capture("greet", name)
    expected = "Hello, %s!" % name
    if result == expected:
        return
    mistake = None
    if result is None and name.lower() in printed.lower():
        mistake = "greet() prints the greeting and returns None: return it instead of printing it."
    elif not isinstance(result, str):
        mistake = "Return the greeting as text, for example with return f\"Hello, {name}!\"."
    elif "{" in result:
        mistake = "The f before the quotes is missing, so {name} stays as it is: f\"Hello, {name}!\"."
    elif result in ("Hello, Ada!", "Hello, Sam!", "Hello!"):
        mistake = "The greeting is written for the example names only: put the name it is given into it."
    elif result.lower() == expected.lower():
        mistake = "The capitals of the name were changed: put the name in exactly as it is given."
    elif name.split()[0] in result and name not in result:
        mistake = "Only part of the name is in the greeting: keep the whole name."
    fail('greet("%s") returned %s; expected %s.' % (name, show(result), show(expected)), mistake)


@check("Greets any name, not only Ada and Sam")
def any_name(program):
    for name in ("Zoe", "Bob", "Priya"):
        expect_greeting(program, name)


@check("Keeps a name of two words whole: greet(\"Mary Jane\")")
def two_words(program):
    for name in ("Mary Jane", "Jean Luc Picard"):
        expect_greeting(program, name)


@check("Keeps the name exactly as it is given: greet(\"li\")")
def exact_name(program):
    for name in ("li", "McKay", "ANNA"):
        expect_greeting(program, name)
