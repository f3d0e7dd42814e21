# Members of two clubs: "Both:", "Only chess:" and "In all:" lines, the names in alphabetical order; the
# program uses sets, as the exercise asks. A line is found by its words; what follows them (the names,
# or the number) is what it shows. A set printed as it is has no dependable order, so it is refused.

from kelvara_checklib import check, fail, numbers, plain, words

# (chess club, drama club, both, only chess, in all)
CASES = (
    ("Cy Ada Bo", "Di Cy Ada", ["Ada", "Cy"], ["Bo"], 4),
    ("Eve Fay", "Gus", [], ["Eve", "Fay"], 3),
    ("Zed Al Al Bo", "Bo Al", ["Al", "Bo"], ["Zed"], 3),
    ("Kim Lou", "Lou Kim Max Ned", ["Kim", "Lou"], [], 4),
    ("Ann Ann Bea", "Bea Bea Cal", ["Bea"], ["Ann"], 3),
)


def _after(printed, label):
    """What the output shows after the last `label` (its words, in lower case), or None when it has no
    such line."""
    for row in reversed(printed.splitlines()):
        text = plain(row)
        place = text.rfind(label)
        if place >= 0:
            return text[place + len(label):]
    return None


def _names_check(program, label, column, what):
    for case in CASES:
        chess, drama = case[0], case[1]
        wanted = case[column]
        run = program.run(chess, drama)
        shown = _after(run.printed, label)
        problem = None
        name = label.rstrip(":").capitalize()
        if shown is None:
            problem = f"It has no line that starts with {name}:"
        elif "{" in shown or "set()" in shown or "[" in shown:
            problem = f"After {name}: it shows a set or a list, not the names."
        elif words(shown) != [name.lower() for name in wanted]:
            problem = f"After {name}: expected {' '.join(wanted) or 'nothing'} ({what})."
        if problem:
            mistake = None
            got = words(shown or "")
            if problem.startswith("After") and "set or a list" in problem:
                mistake = "Print the names with \" \".join(sorted(...)): a set shows braces and comes in any order."
            elif sorted(got) == [name.lower() for name in wanted]:
                mistake = "Sort the names with sorted() before you print them."
            elif len(got) > len(set(got)):
                mistake = "A name is shown twice: a set keeps each name once."
            fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n{problem}", mistake)


@check("Prints Both: with the names in both clubs, in alphabetical order")
def both(program):
    _names_check(program, "both:", 2, "the names in both clubs")


@check("Prints Only chess: with the names only in the chess club, in alphabetical order")
def only_chess(program):
    _names_check(program, "only chess:", 3, "the chess club's names that are not in the drama club")


@check("Prints In all: with how many different people there are")
def in_all(program):
    for chess, drama, _, _, everyone in CASES:
        run = program.run(chess, drama)
        shown = _after(run.printed, "in all:")
        if shown is not None and numbers(shown)[:1] == [everyone]:
            continue
        mistake = None
        if shown is not None and numbers(shown)[:1] == [len(chess.split()) + len(drama.split())]:
            mistake = "Someone in both clubs is counted twice: len(chess | drama) counts each person once."
        elif shown is not None and numbers(shown)[:1] == [len(set(chess.split())) + len(set(drama.split()))]:
            mistake = "Someone in both clubs is counted twice: len(chess | drama) counts each person once."
        fail(f"When the check typed {run.typed}, your program showed:\n{run.shown}\n"
             + ("It has no line that starts with In all:" if shown is None else
                f"After In all: expected {everyone}, the number of different people in the two clubs."),
             mistake)


@check("Uses sets")
def uses_sets(program):
    if not (program.calls("set") or program.uses("Set", "SetComp")):
        fail("Your program makes no set: the exercise asks you to work with sets of names.",
             "set(input(\"Chess club: \").split()) makes a set of the names typed.")
