# Complete the code, with argparse: make_parser() gives a parser of three arguments, bill (a number that
# must be given), --percent (10 when left out) and --people (a whole number, 1 when left out). The checks
# ask the learner's parser to read command lines, and run the program with arguments of its own.

from kelvara_checklib import LearnerCrash, check, fail, has_number, indented, same_number, show


def _command_line(arguments):
    return " ".join(arguments) if arguments else "nothing"


def _read(program, arguments):
    """What the learner's parser reads from `arguments`: the options, or the SystemExit it stopped with."""
    parser = program.call("make_parser")
    try:
        return program.call(parser.parse_args, list(arguments),
                            shown=f"make_parser().parse_args({show(list(arguments))})"), None
    except LearnerCrash as crash:
        if isinstance(crash.error, SystemExit):
            return None, crash.error
        raise


def _options(program, arguments):
    options, stopped = _read(program, arguments)
    if stopped is not None:
        mistake = None
        if "--percent" in arguments or "--people" in arguments:
            mistake = "Add the options with their two dashes: parser.add_argument(\"--percent\", ...)."
        fail(f"Given the command line {_command_line(arguments)}, your parser stopped: it could not read it.",
             mistake or "Add bill with parser.add_argument(\"bill\", type=float).")
    return options


def _value(options, name):
    if not hasattr(options, name):
        fail(f"Your parser reads no {name}: the task asks for it.",
             "Add it with parser.add_argument(\"%s\", ...)." % (name if name == "bill" else "--" + name))
    return getattr(options, name)


@check("Reads the bill as a number, with a 10 % tip and 1 person when they are left out")
def defaults(program):
    for arguments, bill in ((["48.50"], 48.5), (["12"], 12)):
        options = _options(program, arguments)
        values = (_value(options, "bill"), _value(options, "percent"), _value(options, "people"))
        said = f"Given the command line {_command_line(arguments)}, your parser read bill {show(values[0])}, percent " \
               f"{show(values[1])} and people {show(values[2])}"
        if isinstance(values[0], str):
            fail(f"{said}; expected the bill as a number, {bill:g}.",
                 "Turn the bill into a number as the parser reads it: type=float.")
        if not same_number(values[0], bill, 6):
            fail(f"{said}; expected the bill {bill:g}.")
        if not (isinstance(values[1], (int, float)) and not isinstance(values[1], bool) and same_number(values[1], 10, 6)):
            fail(f"{said}; expected percent 10 when --percent is left out.", "Give --percent a default: default=10.")
        if values[2] != 1 or isinstance(values[2], bool):
            fail(f"{said}; expected people 1 when --people is left out.", "Give --people a default: default=1.")


@check("Reads --percent and --people as numbers: --people 2 is 2 people")
def options_given(program):
    for arguments, percent, people in ((["48.50", "--percent", "15", "--people", "2"], 15, 2),
                                       (["--people", "4", "100", "--percent", "12.5"], 12.5, 4),
                                       (["30", "--percent", "0"], 0, 1)):
        options = _options(program, arguments)
        found = (_value(options, "percent"), _value(options, "people"))
        said = f"Given the command line {_command_line(arguments)}, your parser read percent {show(found[0])} " \
               f"and people {show(found[1])}"
        if isinstance(found[0], str) or isinstance(found[1], str):
            fail(f"{said}; expected numbers, {percent:g} and {people}.",
                 "Turn each option into a number as the parser reads it: type=float for --percent, type=int for "
                 "--people.")
        if not (same_number(found[0], percent, 6) and found[1] == people and type(found[1]) is int):
            fail(f"{said}; expected percent {percent:g} and people {people}, a whole number.",
                 "A number of people is a whole number: type=int." if found[1] == people else None)


@check("Refuses a command line without a bill, or with a bill that is not a number")
def refuses(program):
    for arguments in ([], ["lots"], ["48.50", "--people", "two"]):
        options, stopped = _read(program, arguments)
        if stopped is None:
            fail(f"Given the command line {_command_line(arguments)}, your parser read {show(vars(options))}; "
                 "expected it to refuse it and say how to use the program.",
                 "A bill must be given: add it without dashes, parser.add_argument(\"bill\", type=float)."
                 if not arguments else "Give each argument its type= so that the parser refuses a word where a "
                 "number belongs.")


@check("Run with 48.50 --percent 15 --people 2, it prints that each of 2 pays 27.89")
def runs(program):
    arguments = ["48.50", "--percent", "15", "--people", "2"]
    run = program.run(arguments=arguments)
    if not has_number(run.printed, 27.89):
        fail(f"Run with the arguments {_command_line(arguments)}, your program printed:\n{indented(run.printed)}\n"
             "expected each person's share, 27.89.")
