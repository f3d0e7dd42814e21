# wrong: no line with spaces around it
# fails: Your tests catch a parse_command() that stumbles on spaces
# says: Test a line with spaces around it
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
    def test_add_keeps_the_whole_text(self):
        self.assertEqual(parse_command("add buy milk"), ("add", "buy milk"))

    def test_done_gives_a_number(self):
        self.assertEqual(parse_command("done 3"), ("done", 3))

    def test_list(self):
        self.assertEqual(parse_command("list"), ("list", None))

    def test_any_case(self):
        self.assertEqual(parse_command("LIST"), ("list", None))

    def test_blank_line(self):
        with self.assertRaises(ValueError):
            parse_command("   ")

    def test_unknown_command(self):
        with self.assertRaises(ValueError):
            parse_command("jump")

    def test_add_without_text(self):
        with self.assertRaises(ValueError):
            parse_command("add")

    def test_done_without_number(self):
        with self.assertRaises(ValueError):
            parse_command("done x")


if __name__ == "__main__":
    unittest.main(exit=False)
