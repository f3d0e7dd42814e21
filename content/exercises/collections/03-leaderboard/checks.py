# Fix the leaderboard: the players typed as "name score" lines must come out from the highest score to
# the lowest, each with its score; the starter sorts them by name. A line of the output belongs to the
# player whose name it holds.

from kelvara_checklib import check, fail, indented, numbers, words

INPUT = "Ada 42\nBo 97\nCy 65\n\n"

# The players typed, in order; none of the orders by name, or by score as text, is the right one.
CASES = (
    [("Ada", 42), ("Bo", 97), ("Cy", 65)],
    [("Dee", 100), ("Eli", 9), ("Fay", 35), ("Gus", 71)],
    [("Kim", 3), ("Lou", 58), ("Jo", 20)],
    [("Max", 12)],
)


def _answers(players):
    return ["%s %d" % player for player in players] + [""]


def _listed(run, players):
    """The players in the order the output names them, each with the numbers on its line."""
    names = {name.lower(): name for name, _ in players}
    found = []
    for line in run.printed.splitlines():
        named = [names[word] for word in words(line) if word in names]
        if len(named) == 1:
            found.append((named[0], numbers(line)))
    return found


@check("Prints the players from the highest score to the lowest, each with its score")
def ranking(program):
    for players in CASES:
        run = program.run(*_answers(players))
        found = _listed(run, players)
        wanted = sorted(players, key=lambda player: -player[1])
        if [name for name, _ in found] == [name for name, _ in wanted] and all(
                score in shown for (_, shown), (_, score) in zip(found, wanted)):
            continue
        order = [name for name, _ in found]
        mistake = None
        if order == sorted(name for name, _ in players):
            mistake = "The players are in alphabetical order: sorted(scores) compares the names, the keys."
        elif order == sorted((name for name, _ in players), reverse=True):
            mistake = ("reverse=True alone sorts the names backwards: key= must make sorted() compare the "
                       "scores.")
        elif order == [name for name, _ in wanted[::-1]]:
            mistake = "The lowest score comes first: reverse=True puts the highest first."
        elif order == [name for name, _ in sorted(players, key=lambda player: str(player[1]), reverse=True)]:
            mistake = "The scores are compared as text, where \"9\" comes after \"35\": keep them as numbers with int()."
        elif len(order) < len(players):
            mistake = "Not every player is printed with their name: print each one's name and score."
        fail("When the check typed the players %s and an empty line, your program showed:\n%s\n"
             "Expected, from the highest score to the lowest:\n%s" % (
                 ", ".join("%s %d" % player for player in players), run.shown,
                 indented("\n".join("%s %d" % player for player in wanted))), mistake)


@check("Stops at the empty line, and prints nothing when no one was typed")
def empty(program):
    run = program.run("", crash_ok=True)
    if run.error_name == "EOFError" or run.reads != 1:
        fail("When the check typed only an empty line, your program showed:\n%s\n"
             "It asked for more after the empty line; expected it to stop asking there." % run.shown,
             "Leave the loop with break as soon as the line is empty, and ask nothing after it.")
    if run.error is not None:
        fail("When the check typed only an empty line, your program stopped with an error: %s."
             % run.crash_sentence())
    if numbers(run.printed):
        fail("When the check typed only an empty line, your program showed:\n%s\n"
             "Expected it to print no player." % run.shown)
