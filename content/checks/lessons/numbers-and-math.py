# Numbers and Math: ask for a room's length and width in meters, print its area and its perimeter.
#
# The rooms have decimal sides, so int() is caught; the two results may be on one line or two, in any
# number format that keeps the first decimal. Area and perimeter do not change when length and width
# swap, so the order of the questions is the learner's.

from kelvara_checklib import check, fail, has_number, numbers, plain, same_number

INPUT = "4.5\n3.2\n"

# (length, width, area, perimeter)
ROOMS = ((4.5, 3.2, 14.4, 15.4), (6, 2.5, 15, 17))


def measure(program, length, width):
    return program.run(str(length), str(width))


def written_in(runs):
    return len(runs) > 1 and all(numbers(run.printed) == numbers(runs[0].printed) for run in runs)


@check("Reads the length and the width, decimals included")
def reads_two_numbers(program):
    length, width = ROOMS[0][:2]
    run = program.run(str(length), str(width), crash_ok=True)
    if run.error_name == "ValueError" and "int()" in run.crash_sentence():
        fail("When the check typed %s, your program stopped with %s." % (run.typed, run.crash_sentence()),
             "int() only reads whole numbers: use float() so that 4.5 works too.")
    if run.error_name == "TypeError" and "str" in run.crash_sentence():
        fail("When the check typed %s, your program stopped with %s." % (run.typed, run.crash_sentence()),
             "input() gives text: turn it into a number with float(input(...)) before you calculate.")
    if run.error is not None:
        measure(program, length, width)  # the learner's own error, reported as it is
    if run.reads < 2:
        fail("Your program read %s; the task asks for two, the length and the width:\n%s"
             % ("no answer" if run.reads == 0 else "only one answer", run.shown),
             "Ask for each with input(), as in length = float(input(\"Length: \"))."
             if run.reads == 0 else "Ask for the width with a second input().")


def labelled_lines(printed, word, other):
    """The numbers of the lines that name `word` and not `other` ("Area: 14.4")."""
    return [numbers(line) for line in printed.splitlines()
            if word in plain(line) and other not in plain(line) and numbers(line)]


@check("Prints the area: length times width")
def prints_the_area(program):
    runs = [measure(program, length, width) for length, width, _, _ in ROOMS]
    for (length, width, area, perimeter), run in zip(ROOMS, runs):
        if not has_number(run.printed, area):
            if written_in(runs):
                mistake = "The same numbers come out whatever is typed: calculate them from the answers."
            elif has_number(run.printed, length + width):
                mistake = "It adds the sides: the area is length * width."
            elif has_number(run.printed, int(length) * int(width)):
                mistake = "The decimals were dropped: read the numbers with float(), not int()."
            else:
                mistake = None
            fail("When the check typed %s, your program showed:\n%s\nThe area, %g, is not in it."
                 % (run.typed, run.shown, area), mistake)
        for found in labelled_lines(run.printed, "area", "perimeter"):
            if not any(same_number(number, area) for number in found) and \
                    any(same_number(number, perimeter) for number in found):
                fail("When the check typed %s, your program showed:\n%s\nThe line about the area shows %g, the "
                     "perimeter." % (run.typed, run.shown, perimeter),
                     "The area and the perimeter are swapped: the area is length * width.")


@check("Prints the perimeter: all four sides added")
def prints_the_perimeter(program):
    runs = [measure(program, length, width) for length, width, _, _ in ROOMS]
    for (length, width, area, perimeter), run in zip(ROOMS, runs):
        if not has_number(run.printed, perimeter):
            if written_in(runs):
                mistake = "The same numbers come out whatever is typed: calculate them from the answers."
            elif has_number(run.printed, length + width):
                mistake = "That adds only two sides: the perimeter is 2 * (length + width)."
            elif has_number(run.printed, 2 * length + width) or has_number(run.printed, length + 2 * width):
                mistake = "Only one side is doubled: put length + width in brackets, 2 * (length + width)."
            elif has_number(run.printed, 2 * (int(length) + int(width))):
                mistake = "The decimals were dropped: read the numbers with float(), not int()."
            else:
                mistake = None
            fail("When the check typed %s, your program showed:\n%s\nThe perimeter, %g, is not in it."
                 % (run.typed, run.shown, perimeter), mistake)
