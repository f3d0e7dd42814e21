# Reading a menu program's console, for the checks of the projects that are menu programs: the menu
# it shows before its first question, the line on which each typed answer landed, what it said after
# an answer, and runs that go on after a bad answer whether the program goes back to its menu or asks
# again.

import os

from kelvara_checklib import fail, indented, numbers, plain, words


class Menu:
    """What the program shows before its first question: its lines, the option lines among them (those
    with a choice's number, up to `choices`) and the question itself."""

    def __init__(self, lines, prompt, choices):
        self.text = "\n".join(lines + [prompt])
        self.lines = {plain(line) for line in lines}
        self.options = [line for line in lines if any(n in range(1, choices + 1) for n in numbers(line))]
        self.prompt = prompt


def menu_of(program, quit):
    """The menu of a program whose choice `quit` (its last, "5") ends it."""
    run = program.run(quit, crash_ok=True)
    before = run.transcript[: len(os.path.commonprefix([run.transcript, run.printed]))]
    rows = before.split("\n")
    return Menu([row.strip() for row in rows[:-1] if row.strip()], rows[-1].strip(), int(quit))


def answer_rows(run, answers):
    """The console's lines, and the line on which each answer was typed (None when not found): the
    console is the output with each answer put in where it was read."""
    shown, printed = run.transcript, run.printed
    where, at, out = [], 0, 0
    for answer in answers[: run.reads]:
        echo = at + len(os.path.commonprefix([shown[at:], printed[out:]]))
        if not shown.startswith(answer + "\n", echo):
            echo = shown.find(answer + "\n", at)
            if echo < 0:
                where.append(None)
                continue
        where.append(shown.count("\n", 0, echo))
        out += echo - at
        at = echo + len(answer) + 1
    return shown.split("\n"), where


def console(run, lines=14):
    """The end of the run's console, where a long run goes wrong, indented under a sentence."""
    rows = run.transcript.rstrip("\n").split("\n")
    if len(rows) <= lines:
        return indented(run.transcript, lines)
    return ("    \u2026 (%d lines before)\n" % (len(rows) - lines + 1) +
            indented("\n".join(rows[1 - lines:]), lines))


def said_after(menu, run, answers, index):
    """Whether the program said something of its own after answer `index`, before its menu came back:
    a line that is neither its menu nor one of the questions it asked up to that answer."""
    rows, where = answer_rows(run, answers)
    if index >= len(where) or where[index] is None:
        return False
    typed_on = {line: answer for line, answer in zip(where, answers) if line is not None}
    asked = {plain(menu.prompt)} | {plain(rows[line][: len(rows[line]) - len(answer)])
                                    for line, answer in typed_on.items() if line <= where[index]}
    for line in range(where[index] + 1, len(rows)):
        row = rows[line]
        if line in typed_on:
            row = row[: len(row) - len(typed_on[line])]
            if words(row) and plain(row) not in asked:
                return True
            continue
        if plain(row) in menu.lines:
            return False
        if words(row):
            return True
    return False


def ended_well(run, answers):
    return run.error is None and run.reads == len(answers)


def crashed(run):
    return run.error is not None and run.error_name != "EOFError"


def tried(program, menu, quit, bad, *ways):
    """Runs the program with each list of answers in turn until one goes to the end, the answer after
    the bad one (at `bad`) typed at the question it was meant for: the menu's for the first list, any
    other for the next. Gives back that run and its answers, or fails with what the first one did."""
    first = None
    for tries, answers in enumerate(ways):
        run = program.run(*answers, crash_ok=True)
        first = first or (run, answers)
        if crashed(run):
            return run, answers
        if ended_well(run, answers):
            rows, where = answer_rows(run, answers)
            line = where[bad + 1]
            at_menu = line is None or plain(rows[line][: len(rows[line]) - len(answers[bad + 1])]) == \
                plain(menu.prompt)
            if at_menu == (tries == 0):
                return run, answers
    run, answers = first
    fail(f"When the check typed {run.typed}, your program showed:\n{console(run)}\n" +
         ("It was still asking questions when the answers ran out." if run.error else
          f"It ended after {run.reads} of the {len(answers)} answers.") +
         " After a bad answer it should say so and go back to the menu (or ask again), then stop when "
         f"{quit} is chosen.")
