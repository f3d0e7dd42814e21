# wrong: the checks as plain asserts below the class
# fails: Your tests catch a parse_command() that keeps only the first word
# says: Keep your checks inside test methods
import unittest


# Reads a line typed into a to-do program and returns what to do, as a tuple: ("add", text),
# ("done", number) or ("list", None). Raises ValueError for a line it cannot read.
def parse_command(line):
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


class ParseCommandTests(unittest.TestCase):
    pass


assert parse_command("add buy milk") == ("add", "buy milk")
assert parse_command("done 3") == ("done", 3)
assert parse_command("LIST") == ("list", None)


if __name__ == "__main__":
    unittest.main(exit=False)
