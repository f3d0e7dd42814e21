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
    # Write your tests here, as methods whose names start with test.
    pass


# Runs the tests and shows what they found; exit=False lets the program go on afterwards.
if __name__ == "__main__":
    unittest.main(exit=False)
