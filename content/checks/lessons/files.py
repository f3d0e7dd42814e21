# Files and Exceptions: three shopping items written to a file (any name), read back and printed; a
# missing file opened with a friendly message instead of a crash; the same for a word typed at
# int(input("How many? ")).

import ast

from kelvara_checklib import check, fail, indented, lines, loads_json, says, show, typed, words

INPUT = "three\n2\n"
# What the checks type at How many? while they look at the files: a number, so that a program that asks
# until it gets one goes on.
NUMBER = "2"
# Items the check puts in the shopping file in place of the program's own, to see whether what the
# program prints comes from the file.
OTHER_ITEMS = ("plums", "honey", "lentils", "walnuts", "yogurt", "cocoa")

# Stands in for open() in a run of the program: defined in the program's own namespace, so that its
# calls of open() reach it and the harness's do not. It notes every file opened for reading that is not there; with kelvara_swap, it
# puts other items in the shopping file just before the program first reads it; with
# kelvara_create_missing, it makes a file the program reads before it looks for it, so that the run can
# be compared with one where it is missing.
WATCHED_OPEN = """
import builtins as kelvara_builtins
import os as kelvara_os
kelvara_missing = []
kelvara_swapped = []
kelvara_swap = %(swap)r
kelvara_shopping = %(shopping)r
kelvara_create_missing = %(create)r
def open(file, mode="r", *args, **kwargs):
    reading = isinstance(mode, str) and not any(flag in mode for flag in "wax+")
    if reading and isinstance(file, (str, bytes, kelvara_os.PathLike)):
        name = kelvara_os.fsdecode(file)
        if not kelvara_os.path.exists(name):
            kelvara_missing.append(name)
            if kelvara_create_missing:
                with kelvara_builtins.open(name, "w", encoding="utf-8") as made:
                    made.write("A file the check made\\n")
        elif (kelvara_swap and not kelvara_swapped and kelvara_shopping is not None
              and kelvara_os.path.abspath(name) == kelvara_os.path.abspath(kelvara_shopping)):
            with kelvara_builtins.open(name, encoding="utf-8", errors="replace") as old:
                text = old.read()
            for number, (item, other) in enumerate(kelvara_swap):
                text = text.replace(item, "\\0%%d\\0" %% number)
            for number, (item, other) in enumerate(kelvara_swap):
                text = text.replace("\\0%%d\\0" %% number, other)
            with kelvara_builtins.open(name, "w", encoding="utf-8") as new:
                new.write(text)
            kelvara_swapped.append(name)
    return kelvara_builtins.open(file, mode, *args, **kwargs)
"""


def _uses_pathlib(program):
    """Whether the program works with pathlib, whose reads pass by the open() the checks watch."""
    for node in ast.walk(program.tree):
        if isinstance(node, ast.ImportFrom) and (node.module or "").split(".")[0] == "pathlib":
            return True
        if isinstance(node, ast.Import) and any(alias.name == "pathlib" for alias in node.names):
            return True
    return False


def _watched_run(program, swap=(), shopping=None, create=False):
    return program.run(NUMBER, crash_ok=True, replace={
        "open": WATCHED_OPEN % {"swap": tuple(swap), "shopping": shopping, "create": create}})


def _items(text):
    """The items a shopping file holds: one a line, or separated by commas on one line, or a JSON
    list."""
    data = loads_json(text)
    if isinstance(data, list) and all(isinstance(item, str) for item in data):
        return [item.strip() for item in data if item.strip()]
    rows = lines(text)
    if len(rows) == 1 and "," in rows[0]:
        return [part.strip() for part in rows[0].split(",") if part.strip()]
    return rows


def _shopping_file(run):
    """(name, items) of the file of three items or more that the run wrote, or (None, [])."""
    for name, text in sorted(run.files.items()):
        found = _items(text)
        if len(found) >= 3:
            return name, found
    return None, []


def _files_shown(run):
    if not run.files:
        return "Your program wrote no file."
    return "\n".join("Your program wrote %s, which holds:\n%s" % (name, indented(text, 6))
                     for name, text in sorted(run.files.items())[:3])


def _crash(run):
    if run.error is not None:
        fail(f"When the check typed {run.typed} at How many?, your program stopped with an error: "
             f"{run.crash_sentence()}.")


@check("Writes three items of a shopping list to a file")
def writes_items(program):
    first, second = program.runs(NUMBER, NUMBER, crash_ok=True)
    name, items = _shopping_file(first)
    if name is None:
        _crash(first)
        mistake = None
        if any(len(lines(text)) == 1 for text in first.files.values()):
            mistake = "The items run together: end each one with \"\\n\" so that it has a line of its own."
        fail(_files_shown(first) + "\nExpected a file with three shopping items in it.", mistake)
    again = _items(second.files.get(name, ""))
    if len(again) > len(items):
        fail(f"After a second run, {name} holds {len(again)} items: {show(again)}; expected the three "
             "items again, not added to the ones already there.",
             "\"a\" adds to the end of the file; \"w\" replaces what was in it.")


@check("Reads the items back from the file and prints them")
def reads_items(program):
    plain = program.run(NUMBER, crash_ok=True)
    name, items = _shopping_file(plain)
    if name is None:
        fail("Your program does not write its shopping items to a file yet: see the check above.")
    not_shown = [item for item in items if not says(plain.printed, item)]
    if not_shown:
        _crash(plain)
        fail(f"Your program wrote {name} with {typed(items)}, then printed:\n{indented(plain.printed)}\n"
             f"{typed(not_shown)} {'is' if len(not_shown) == 1 else 'are'} not in it; expected the items "
             "it read back from the file.")
    own = set(words(plain.printed)) | {word for item in items for word in words(item)}
    others = [word for word in OTHER_ITEMS if word not in own][: len(items)]
    # Longer items first, so that "tea" is not put in place of the end of "green tea".
    swap = sorted(zip(items, others), key=lambda pair: -len(pair[0]))
    run = _watched_run(program, swap=swap, shopping=name)
    if not run.names.get("kelvara_swapped"):
        if _uses_pathlib(program):
            return  # a pathlib.Path read: the check sees no more than the items printed
        fail(f"Your program writes {name} but never opens it again to read it: the items it printed "
             "come from its own list, not from the file.",
             "Open the file again with open(name, encoding=\"utf-8\") and print what read() gives.")
    missing = [other for item, other in swap if not says(run.printed, other)]
    if missing:
        _crash(run)
        fail(f"Just before your program read {name}, the check put {typed(others)} in it in place of "
             f"{typed(items)}; your program then printed:\n{indented(run.printed)}\n"
             f"{typed(missing)} {'is' if len(missing) == 1 else 'are'} not in it: it prints its own list, "
             "not what it read from the file.",
             "Print what you read: with open(name, encoding=\"utf-8\") as file: print(file.read())")


def _catches(program, *errors):
    """Whether the program has an except for one of these errors (or a bare except)."""
    for node in ast.walk(program.tree):
        if isinstance(node, ast.ExceptHandler):
            if node.type is None:
                return True
            caught = node.type.elts if isinstance(node.type, ast.Tuple) else [node.type]
            if any(isinstance(kind, ast.Name) and kind.id in errors for kind in caught):
                return True
    return False


@check("Prints a friendly message for a missing file instead of crashing")
def missing_file(program):
    run = _watched_run(program)
    if run.error is not None and isinstance(run.error, OSError):
        fail(f"Your program stopped with an error: {run.crash_sentence()}.",
             "Put the open() in a try block and print your message in except FileNotFoundError:.")
    _crash(run)
    missing = run.names.get("kelvara_missing") or []
    if not missing:
        # A pathlib.Path read is past what the check sees of a run: it looks at how the code is written.
        if _uses_pathlib(program) and _catches(program, "FileNotFoundError", "OSError", "IOError",
                                               "Exception"):
            return
        fail("Your program never tries to open a file that does not exist; the task asks it to try, and "
             "to print a friendly message when the file is missing.",
             "Open a file that is not there, such as missing.txt, inside try:, with except "
             "FileNotFoundError: below it.")
    there = _watched_run(program, create=True)
    message = [line for line in lines(run.printed) if line not in lines(there.printed)]
    if not message:
        fail(f"Your program tried to open {missing[0]}, which is not there, and printed:\n"
             f"{indented(run.printed)}\nNothing in it tells the user that the file is missing.",
             "Print a friendly message in the except FileNotFoundError: block.")


def _after_question(printed):
    at = printed.lower().find("how many")
    if at < 0:
        return ""
    rest = printed[at + len("how many"):]
    return rest[1:] if rest.startswith("?") else rest


@check("Prints a friendly message when a word is typed at How many?")
def word_for_number(program):
    word = program.run("three", NUMBER, crash_ok=True)
    if not says(word.printed, "how many"):
        fail(f"When the check typed {word.typed}, your program showed:\n{word.shown}\n"
             "It never asks How many?; the task asks for int(input(\"How many? \")).")
    if word.error is not None and isinstance(word.error, ValueError):
        fail(f"When the check typed three at How many?, your program stopped with an error: "
             f"{word.crash_sentence()}.",
             "Put int(input(\"How many? \")) in a try block and print your message in except ValueError:.")
    if word.error is not None:
        fail(f"When the check typed {word.typed}, your program stopped with an error: "
             f"{word.crash_sentence()}.")
    number = program.run(NUMBER, crash_ok=True)
    # What the program shows from its question on: the prompt itself is no message.
    message = [line for line in lines(_after_question(word.printed))
               if line not in lines(_after_question(number.printed))]
    if not message:
        fail(f"When the check typed three at How many?, your program showed:\n{word.shown}\n"
             "Nothing in it tells the user that a whole number is needed: it shows the same as when 2 "
             "is typed.",
             "Print a friendly message in the except ValueError: block.")
