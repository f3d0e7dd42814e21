# right: two tables of lines, read and refused, in subTest()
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
    def test_lines_it_reads(self):
        cases = [
            ("add buy milk", ("add", "buy milk")),
            ("done 3", ("done", 3)),
            ("list", ("list", None)),
            ("Add Tea", ("add", "Tea")),
            ("  done 12 ", ("done", 12)),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(parse_command(line), expected)

    def test_lines_it_refuses(self):
        for line in ["", "   ", "jump", "add", "add   ", "done", "done x"]:
            with self.subTest(line=line):
                with self.assertRaises(ValueError):
                    parse_command(line)


if __name__ == "__main__":
    unittest.main(exit=False)
