# Warm-up, with sys.argv: the program greets each name given as a command-line argument, "Hello, NAME!" a
# line, in their order, and with no argument prints a line that starts with Usage and greets nobody.
# The checks run it with arguments of their own, as "run with arguments" does.

from kelvara_checklib import check, fail, lines, says

RUNS = (["Ada", "Sam"], ["Lin"], ["Mary Ann", "Bo", "Zoe"])


def _command_line(arguments):
    """The arguments as a command line shows them: Ada "Mary Ann"."""
    return " ".join('"%s"' % argument if " " in argument else argument for argument in arguments)


def _run(program, arguments):
    run = program.run(arguments=arguments, crash_ok=True)
    if run.error is not None:
        mistake = None
        if run.error_name == "EOFError":
            mistake = "It asks for the names with input(): take them from the command line, sys.argv[1:]."
        elif run.error_name == "IndexError" and not arguments:
            mistake = "sys.argv[1] is not there when no argument is given: check len(sys.argv) first."
        fail(f"Run with {'the arguments ' + _command_line(arguments) if arguments else 'no argument'}, your program stopped "
             f"with {run.crash_sentence()}.", mistake)
    return run


@check("Greets each name given as an argument, one a line: Hello, Ada! and Hello, Sam!")
def greets(program):
    for arguments in RUNS:
        run = _run(program, arguments)
        greetings = [line for line in lines(run.printed) if says(line, "hello")]
        usage_shown = any(line.lower().startswith("usage") for line in lines(run.printed))
        if len(greetings) == len(arguments) and all(
                says(line, name) for line, name in zip(greetings, arguments)) and not usage_shown:
            continue
        mistake = None
        if usage_shown:
            mistake = "Print the usage line only when no name is given."
        elif any(says(line, "main.py") or says(line, "main") for line in greetings):
            mistake = "sys.argv[0] is the program's own name: the names start at sys.argv[1], so greet sys.argv[1:]."
        elif len(greetings) == 1 and len(arguments) > 1 and not says(greetings[0], arguments[-1]):
            mistake = "It greets only the first name: go through every argument, for name in sys.argv[1:]."
        elif len(greetings) == 1 and len(arguments) > 1:
            mistake = "It greets all the names on one line: print a greeting for each name, one a line."
        fail(f"Run with the arguments {_command_line(arguments)}, your program printed:\n{run.shown}\nexpected a "
             f"line Hello, NAME! for each of {', '.join(arguments)}, in that order, and nothing else.", mistake)


@check("With no argument, prints how to use it: a line that starts with Usage")
def usage(program):
    run = _run(program, [])
    rows = lines(run.printed)
    if any(row.lower().startswith("usage") for row in rows) and not any(says(row, "hello") for row in rows):
        return
    fail(f"Run with no argument, your program printed:\n{run.shown}\nexpected a line that starts with Usage, "
         "such as Usage: main.py NAME..., and no greeting.",
         "Check whether sys.argv[1:] is empty, and print the usage line then." if not any(
             row.lower().startswith("usage") for row in rows) else "Greet nobody when no name is given.")
