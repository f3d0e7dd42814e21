# right: assertRaises() with the function and its argument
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
    def test_add(self):
        self.assertEqual(parse_command("add call the bank"), ("add", "call the bank"))

    def test_done(self):
        command, number = parse_command("done 7")
        self.assertEqual(command, "done")
        self.assertEqual(number, 7)
        self.assertIsInstance(number, int)

    def test_list_in_capitals(self):
        self.assertEqual(parse_command("List"), ("list", None))

    def test_list_with_spaces(self):
        self.assertEqual(parse_command(" list "), ("list", None))

    def test_refused(self):
        self.assertRaises(ValueError, parse_command, "")
        self.assertRaises(ValueError, parse_command, "fly")
        self.assertRaises(ValueError, parse_command, "add ")
        self.assertRaises(ValueError, parse_command, "done three")


if __name__ == "__main__":
    unittest.main(exit=False)
