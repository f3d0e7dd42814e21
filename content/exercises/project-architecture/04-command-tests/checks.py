# Write the tests, for the part of a to-do program that reads commands: parse_command(line) is kept apart
# from input() and print() so that tests can try it with any line. The learner's tests must all pass for
# it, and each broken version below must make one of them fail; each goes wrong for one of the kinds of
# line the task lists.

from kelvara_checklib import check, fail

RIGHT = """def parse_command(line):
    words = line.split(maxsplit=1)
    if len(words) == 0:
        raise ValueError("type a command: add, done or list")
    command = words[0].lower()
    rest = words[1].strip() if len(words) == 2 else ""
    if command == "add":
        if rest == "":
            raise ValueError("add what? type add and the task")
        return ("add", rest)
    if command == "done":
        return ("done", int(rest))
    if command == "list":
        return ("list", None)
    raise ValueError("unknown command: " + command)
"""

# The broken versions the tests must catch: (its definition, what it gets wrong, the test that would catch it).
BROKEN = (
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest.split()[0])\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'keeps only the first word of the task to add',
     'Test add with a task of several words: parse_command("add buy milk") is ("add", "buy milk").'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        if not rest.isdigit():\n            raise ValueError("done which task?")\n        return ("done", rest)\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     "gives the task's number as text",
     'Test done: parse_command("done 3") is ("done", 3), with the number 3, not the text "3".'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0]\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'reads a command only in small letters',
     'Test a command in capitals: parse_command("LIST") is ("list", None).'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        return ("list", None)\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'takes a blank line for list',
     'Test a blank line: with self.assertRaises(ValueError): parse_command("   ").'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        return ("add", rest)\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'adds a task without any text',
     'Test add without a text: with self.assertRaises(ValueError): parse_command("add").'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        if not rest.isdigit():\n            return ("done", 0)\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'takes done without a number for task 0',
     'Test done without a whole number: with self.assertRaises(ValueError): parse_command("done x").'),
    ('def parse_command(line):\n    words = line.split(maxsplit=1)\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    return ("list", None)\n',
     'takes an unknown command for list',
     'Test an unknown command: with self.assertRaises(ValueError): parse_command("jump").'),
    ('def parse_command(line):\n    words = line.split(" ", 1) if line.strip() else []\n    if len(words) == 0:\n        raise ValueError("type a command: add, done or list")\n    command = words[0].lower()\n    rest = words[1].strip() if len(words) == 2 else ""\n    if command == "add":\n        if rest == "":\n            raise ValueError("add what? type add and the task")\n        return ("add", rest)\n    if command == "done":\n        return ("done", int(rest))\n    if command == "list":\n        return ("list", None)\n    raise ValueError("unknown command: " + command)\n',
     'stumbles on spaces at the start of the line',
     'Test a line with spaces around it: parse_command("  add tea  ") is ("add", "tea").'),
)


def _judged(program, report, against):
    """Fails when the tests did not run, or did not all pass, against the parse_command() described by `against`."""
    if report.run.error is not None:
        fail(f"Your program stops with {report.run.crash_sentence()} before its tests can run.")
    if report.ran == 0:
        fail("No test ran: write each test as a method of ParseCommandTests whose name starts with test, such as "
             "def test_add_keeps_the_whole_text(self):.")
    if report.failed:
        name, said = report.failed[0]
        fail(f"Your test {name} fails {against}: {said}",
             "That test expects another answer than the right parse_command() gives: check what it compares with."
             if "right" in against else
             "It looks like parse_command() was changed: put it back as the exercise gives it, and change only the tests.")


@check("Your tests pass for parse_command() as the exercise gives it")
def pass_for_right(program):
    _judged(program, program.tests(replace={"parse_command": RIGHT}), "for the right parse_command()")
    _judged(program, program.tests(), "for the parse_command() in your program, though they pass for the right one")


def _catches(number, code, fault, hint):
    def catches(program):
        report = program.tests(replace={"parse_command": code})
        if report.run.error is not None:
            fail(f"With a parse_command() that {fault}, your program stopped with {report.run.crash_sentence()} "
                 "before its tests could run.",
                 "Keep your checks inside test methods of ParseCommandTests, where unittest runs them and says which "
                 "one failed.")
        if report.ran == 0:
            fail("No test ran: write each test as a method of ParseCommandTests whose name starts with test.")
        if not report.failed:
            fail(f"The check put in a parse_command() that {fault}, and all your tests passed: none of them noticed.",
                 hint)

    catches.__name__ = "catches_%d" % number
    return check("Your tests catch a parse_command() that %s" % fault)(catches)


for _number, (_code, _fault, _hint) in enumerate(BROKEN, 1):
    _catches(_number, _code, _fault, _hint)
