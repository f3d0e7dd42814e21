# Make Decisions: ask for a test score from 0 to 100 and print one grade: A for 90 or more, B for 75 or
# more, C for 50 or more, "Keep practicing" below.
#
# Every boundary is typed (0, 49/50, 74/75, 89/90, 100). A grade may stand in a sentence ("Your grade is
# B."); what counts is what the program prints after its question, and exactly one grade must be in it.

import re

from kelvara_checklib import check, fail

INPUT = "82\n"

GRADES = ("A", "B", "C", "Keep practicing")
# A capital A, B or C standing alone, but not the article in "A good score".
LETTER = re.compile(r"(?<![\w'\u2019])([ABC])(?![\w'\u2019])(?! [a-z])")
LOWEST = {"A": 90, "B": 75, "C": 50, "Keep practicing": 0}
PRACTICING = re.compile(r"keep\s+practi[cs]ing", re.I)


def grades_in(text):
    """The grades a text gives, in the order they appear."""
    found = [(match.start(), match.group(1)) for match in LETTER.finditer(text)]
    found += [(match.start(), "Keep practicing") for match in PRACTICING.finditer(text)]
    return [grade for _, grade in sorted(found)]


def expected(score):
    return "A" if score >= 90 else "B" if score >= 75 else "C" if score >= 50 else "Keep practicing"


def graded(program, score):
    """The run typing `score` and the grades in what it printed after its question."""
    asked = program.run(crash_ok=True).printed
    run = program.run(str(score))
    after = run.printed[len(asked):] if run.printed.startswith(asked) else run.printed
    return run, grades_in(after)


def shown(grade):
    return "\"Keep practicing\"" if grade == "Keep practicing" else grade


def grade_for(program, scores):
    for score in scores:
        run, found = graded(program, score)
        want = expected(score)
        if set(found) == {want}:
            continue
        if len(set(found)) > 1:
            fail("When the check typed %d, your program showed:\n%s\nIt gives %s; expected only %s." % (
                score, run.shown, " and ".join(shown(grade) for grade in dict.fromkeys(found)), shown(want)),
                "\"Keep practicing\" is printed with every grade: put it under else: so that it prints only "
                "below 50." if set(found) == {want, "Keep practicing"} else
                "Separate ifs each print when true: use elif for the later grades so that only the first "
                "true branch runs.")
        if found and found[0] != want:
            got = found[0]
            mistake = None
            if any(value == str(score) for value in run.names.values()) and \
                    not any(type(value) in (int, float) and value == score for value in run.names.values()):
                mistake = ("The score is still text, and text compares letter by letter (\"100\" comes before "
                           "\"90\"): turn it into a number with int(input(...)).")
            elif got == expected(score - 1) and graded(program, score + 1)[1] == [want]:
                mistake = ("%d is exactly on the boundary and should give %s: use >= (or more) instead of >."
                           % (score, shown(want)))
            elif got == expected(score + 1) and (want != "Keep practicing" or
                                                 graded(program, 0)[1] == ["Keep practicing"]):
                mistake = ("%d is below %d, so it does not earn %s: check the number and the comparison in "
                           "that condition." % (score, score + 1, shown(got)))
            elif GRADES.index(got) > GRADES.index(want) and score >= LOWEST[got]:
                mistake = ("Check the highest grade first: Python runs only the first branch whose condition "
                           "is True, and %d is also %d or more." % (score, LOWEST[got]))
            elif want == "Keep practicing":
                mistake = ("Scores below 50 need a branch of their own: finish with else: and print "
                           "\"Keep practicing\" there.")
            fail("When the check typed %d, your program showed:\n%s\nIt gives %s; expected %s."
                 % (score, run.shown, shown(got), shown(want)), mistake)
        fail("When the check typed %d, your program showed:\n%s\nExpected the grade %s in it." % (
            score, run.shown, shown(want)),
            "Print the grade as the task writes it: a capital A, B or C, or the words Keep practicing.")


@check("Gives A for 90 or more")
def gives_a(program):
    grade_for(program, (90, 100, 95))


@check("Gives B from 75 to 89")
def gives_b(program):
    grade_for(program, (75, 89, 82))


@check("Gives C from 50 to 74")
def gives_c(program):
    grade_for(program, (50, 74, 60))


@check("Says \"Keep practicing\" below 50")
def keep_practicing(program):
    grade_for(program, (49, 0, 20))
