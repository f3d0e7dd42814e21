# Library Manager, milestone 5: "Add a README that explains setup, usage, and design choices."
# The starter's README.md has a TODO for each part: what the program does; setup (what someone needs and
# how to start the program); usage (the menu's choices, with an example); design choices (why the code
# is split into Book and Library, and how the catalog is saved). The checks read the README for each of
# these, in the learner's own words, and for the TODOs gone.

import re

from kelvara_checklib import check, fail, indented, says, words

INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n"

# A README shorter than this cannot explain three things, whatever its words.
ENOUGH_WORDS = 60


def readme(program):
    names = [name for name in program.files() if "/" not in name and name.lower().startswith("readme")]
    if not names:
        fail("Your project has no README.md: the starter made one; fill it in.")
    name = "README.md" if "README.md" in names else names[0]
    return name, program.file_text(name) or ""


def prose(text):
    """The README's own sentences: its lines without the headings and the starter's TODOs."""
    return "\n".join(line for line in text.splitlines()
                     if line.strip() and not line.lstrip().startswith("#") and "TODO" not in line)


def mentions(text, *phrases):
    return any(says(text, phrase) for phrase in phrases)


@check("README.md has no TODO left")
def no_todo(program):
    name, text = readme(program)
    left = [line.strip() for line in text.splitlines() if "TODO" in line]
    if left:
        fail(f"{name} still has {len(left)} TODO line{'s' if len(left) > 1 else ''}:\n"
             + indented("\n".join(left)) + "\nReplace each TODO with your own text.")


@check("Setup: says what is needed and how to start the program")
def setup(program):
    name, text = readme(program)
    if not mentions(prose(text), "python", "main py"):
        fail(f"{name} does not say how to start the program: it never mentions Python or main.py.",
             "Under Setup, say what someone needs (Python 3) and how to start it, for example: "
             "python main.py.")


@check("Usage: explains the menu's choices")
def usage(program):
    name, text = readme(program)
    actions = {"adding a book": ("add", "adding", "adds"), "searching": ("search", "searching", "find"),
               "checking out": ("check out", "checking out", "borrow", "lend"),
               "returning": ("return", "returning", "give back"),
               "saving and quitting": ("save", "saving", "quit", "exit")}
    missing = [action for action, phrases in actions.items() if not mentions(prose(text), *phrases)]
    if missing:
        fail(f"{name} does not explain the menu's choices: it says nothing about {' or '.join([', '.join(missing[:-1])] + missing[-1:]) if len(missing) > 1 else missing[0]}.",
             "Under Usage, list the menu's choices (1 add a book ... 5 save and quit) and give an example.")


@check("Design choices: explains Book, Library and how the catalog is saved")
def design(program):
    name, text = readme(program)
    own = prose(text)
    missing = [thing for thing in ("Book", "Library") if not re.search(r"\b%s\b" % thing, own)]
    if missing:
        fail(f"{name} does not explain the design: it never mentions {' or '.join(missing)}.",
             "Under Design choices, say what Book is for and what Library is for, and why you split them.")
    if not mentions(own, "json", "library.json", "file"):
        fail(f"{name} does not say how the catalog is saved.",
             "Under Design choices, say where and how it is kept, for example: as JSON in library.json.")


@check("README.md explains in sentences of its own, not just headings")
def enough(program):
    name, text = readme(program)
    count = len(words(prose(text)))
    if count < ENOUGH_WORDS:
        fail(f"{name} has {count} words besides its headings: too few to explain setup, usage and the "
             f"design. Expected at least {ENOUGH_WORDS}.",
             "Write a few sentences for each part: what to install and how to start, the menu's choices "
             "with an example, and why the code is split the way it is.")
