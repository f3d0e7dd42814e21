"""The mutation report's mutator, its milestone marks and its verdicts on a tiny project.

    python3 -m unittest tests/content/mutants_test.py
"""

import ast
import concurrent.futures
import os
import shutil
import sys
import tempfile
import textwrap
import types
import unittest
import unittest.mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import mutants  # noqa: E402


def by_id(source, **options):
    return {mutant.id: mutant.text for mutant in mutants.mutants_of(textwrap.dedent(source), **options)}


class OperatorTest(unittest.TestCase):
    def test_each_operator_changes_only_its_own_text(self):
        cases = [
            # (program, id, the mutant's text)
            ("x = a < b\n", "L1:flip-compare:0", "x = a >= b\n"),
            ("x = a <= b\n", "L1:flip-compare:0", "x = a > b\n"),
            ("x = a in (b)  # is\n", "L1:flip-compare:0", "x = a not in (b)  # is\n"),
            ("x = a is not None\n", "L1:flip-compare:0", "x = a is None\n"),
            ("x = 0 < a == b\n", "L1:flip-compare:1", "x = 0 < a != b\n"),
            ("n = 5\n", "L1:number:0", "n = 6\n"),
            ("n = 5\n", "L1:number:1", "n = 4\n"),
            ("n = -1\n", "L1:number:1", "n = -0\n"),
            ("x = 1\ny = 2\n", "L2:drop:0", "x = 1\npass\n"),
            ("if a:\n    x = 1\nelse:\n    x = 2\n", "L1:swap-branches:0",
             "if not (a):\n    x = 1\nelse:\n    x = 2\n"),
            ("x = 1 if a else 2\n", "L1:swap-branches:0", "x = 1 if not (a) else 2\n"),
            ("def f(a):\n    return a * 2\n", "L2:return-print:0", "def f(a):\n    print(a * 2); return None\n"),
            ("s = \"Yes\"\n", "L1:case:0", "s = 'YES'\n"),
            ("s = \"Yes\"\n", "L1:case:1", "s = 'yes'\n"),
            ("x = a and b and c\n", "L1:and-or:0", "x = a or b or c\n"),
            ("x = (a or\n     b)\n", "L1:and-or:0", "x = (a and\n     b)\n"),
            ("x = a + (b - c)\n", "L1:plus-minus:0", "x = a - (b - c)\n"),
            ("x = a + (b - c)\n", "L1:plus-minus:1", "x = a + (b + c)\n"),
            ("x -= 1\n", "L1:plus-minus:0", "x += 1\n"),
        ]
        for source, mutant_id, expected in cases:
            with self.subTest(source=source, id=mutant_id):
                found = by_id(source)
                self.assertIn(mutant_id, found, sorted(found))
                self.assertEqual(found[mutant_id], expected)

    def test_inside_an_f_string_the_f_string_is_written_anew(self):
        # Its parts have no dependable positions before Python 3.12, and its quotes differ by version.
        source = "s = f\"{a + 1:.2f} é {'On' if b else 'off'}\" + t\n"
        found = by_id(source)
        for mutant_id, expected in (("L1:plus-minus:0", "s = f\"{a - 1:.2f} é {'On' if b else 'off'}\" + t"),
                                    ("L1:case:0", "s = f\"{a + 1:.2f} É {'On' if b else 'off'}\" + t"),
                                    ("L1:case:1", "s = f\"{a + 1:.2f} é {'ON' if b else 'off'}\" + t"),
                                    ("L1:swap-branches:0", "s = f\"{a + 1:.2f} é {'off' if b else 'On'}\" + t")):
            with self.subTest(id=mutant_id):
                self.assertEqual(ast.dump(ast.parse(found[mutant_id])), ast.dump(ast.parse(expected)))
                self.assertTrue(found[mutant_id].startswith("s = f") and found[mutant_id].endswith(" + t\n"))

    def test_a_dropped_statement_keeps_every_later_line_in_place(self):
        source = "for n in range(3):\n    total = (n +\n             1)\n    print(total)\n"
        text = by_id(source)["L2:drop:0"]
        self.assertEqual(text.splitlines()[1:], ["    pass", "", "    print(total)"])

    def test_code_whose_change_could_never_be_caught_or_only_crashes_is_left_alone(self):
        source = '''\
            """A docstring."""
            import os
            name = input("Your Name: ")
            print("Hello, " + name + "!", f"Bye {name}", "{} Left".format(name), end="Done\\n")
            open("Notes.txt", "w", encoding="utf-8")
            label = "Total: " + "Sum"


            def show():
                """Its docstring."""
                return


            if __name__ == "__main__":
                show()
        '''
        # Left alone: docstrings, the import, shown text, the codec, the test of the __main__ guard.
        self.assertEqual(sorted(by_id(source)), [
            "L11:drop:0", "L14:drop:0", "L15:drop:0", "L3:drop:0", "L4:drop:0",
            "L5:case:0", "L5:case:1", "L5:case:2", "L5:drop:0",
            "L6:case:0", "L6:case:1", "L6:case:2", "L6:case:3", "L6:drop:0"])
        self.assertIn("L4:case:0", by_id(source, all_strings=True))

    def test_ids_count_per_line_and_kind_so_other_lines_do_not_move_them(self):
        before = by_id("x = 1\ny = a < b < c\n")
        after = by_id("x = 1 if p < q else 2\ny = a < b < c\n")
        for mutant_id in ("L2:flip-compare:0", "L2:flip-compare:1", "L2:drop:0"):
            self.assertEqual(before[mutant_id].splitlines()[1], after[mutant_id].splitlines()[1])
        self.assertEqual(before["L2:flip-compare:1"].splitlines()[1], "y = a < b >= c")

    def test_every_mutant_compiles_and_differs_from_the_program_and_from_the_others(self):
        source = "x = 1 if a else 1\ny = b + 0 - 0\ns = 'A1' + 'a1'\nt = f'{1 if a else 1}'\n"
        found = by_id(source)
        self.assertNotIn("L4:swap-branches:0", found)  # the same f-string again
        texts = list(found.values())
        self.assertEqual(len(texts), len(set(texts)))
        for text in texts:
            compile(text, "mutant", "exec")
            self.assertNotEqual(text, source)


class MilestoneTest(unittest.TestCase):
    SOURCE = textwrap.dedent('''\
        import json

        # milestone 1
        class Box:
            def __init__(self):
                self.items = []

            # milestone 2
            def add(self, item):
                self.items.append(item)


        # milestone 2
        @staticmethod
        def count(box):
            return len(box.items) + 1


        def unmarked():
            return 7

        # milestone 3

        print(count(Box()))
        ''')

    def plan(self, milestones=(1, 2)):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        os.mkdir(os.path.join(folder, "lib"))
        for name in ("main.py", "lib/box.py"):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                out.write(self.SOURCE)
        items = {"projects/demo/%d" % n: {} for n in milestones}
        return mutants.Exercise("projects/demo", items, reference=folder)

    def test_each_mark_gives_its_code_to_its_milestone(self):
        exercise = self.plan()
        self.assertIsNone(exercise.problem)
        lines = {n: sorted({(m.file, m.line) for m in found}) for n, found in exercise.mutants.items()}
        for name in ("main.py", "lib/box.py"):
            self.assertEqual([line for file, line in lines[1] if file == name], [6])
            self.assertEqual([line for file, line in lines[2] if file == name], [10, 16])
        self.assertIn("main.py:L16:plus-minus:0", [m.id for m in exercise.mutants[2]])

    def test_a_mark_with_no_statement_below_it_or_no_milestone_is_reported(self):
        warnings = self.plan(milestones=(1,)).warnings
        self.assertIn("projects/demo: main.py line 8 marks milestone 2, which projects/demo has not", warnings)
        self.assertTrue(any("main.py line 22 '# milestone 3' marks no" in w for w in warnings), warnings)


class ReportTest(unittest.TestCase):
    """A tiny project run through the real checks, and the report on it."""

    FILES = {
        "reference/main.py": "import shapes\n\nprint(shapes.area(2, 3))\n",
        # SIDES (milestone 2) is used only by area(), which only milestone 1 checks.
        "reference/shapes.py": "# milestone 1\ndef area(w, h):\n    note = 'Area'\n    return w * h * SIDES // 4\n"
                               "\n\n# milestone 2\nSIDES = 4\n",
        "milestone-1.py": "from kelvara_checklib import check, fail\n\n\n@check('area')\ndef area(program):\n"
                          "    if program.call('area', 2, 3) != 6:\n        fail('no')\n",
        "milestone-2.py": "from kelvara_checklib import check\n\n\n@check('nothing')\ndef nothing(program):\n"
                          "    pass\n",
    }

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        for name, text in cls.FILES.items():
            os.makedirs(os.path.dirname(os.path.join(cls.folder, name)), exist_ok=True)
            with open(os.path.join(cls.folder, name), "w", encoding="utf-8") as out:
                out.write(text)
        items = {}
        for n in (1, 2):
            path = os.path.join(cls.folder, "milestone-%d.py" % n)
            checks, given = mutants.run_checks.checks_of_file(path)
            items["projects/demo/%d" % n] = {"checks": checks, "check_file": path, "input": given}
        cls.exercise = mutants.Exercise("projects/demo", items, reference=os.path.join(cls.folder, "reference"))
        everything = [m for found in cls.exercise.mutants.values() for m in found]
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            cls.accepted = cls.exercise.accepted(pool)
            cls.results = dict(zip(everything, pool.map(cls.exercise.caught, everything)))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def report(self, equivalent):
        os.makedirs(os.path.join(self.folder, "projects", "demo"), exist_ok=True)
        with open(os.path.join(self.folder, "projects", "demo", "equivalent.txt"), "w", encoding="utf-8") as out:
            out.write(equivalent)
        with unittest.mock.patch.object(mutants, "SOLUTIONS", self.folder):
            listed = mutants.read_equivalent("projects/demo")
        return mutants.report(self.exercise, self.results, listed, {}, verbose=True)

    def test_a_mutant_counts_for_its_milestone_and_is_judged_by_the_checks_up_to_it(self):
        self.assertTrue(self.accepted)
        lines, missed = self.report("# the note is never shown\nshapes.py:L3:case:*\n"
                                    "shapes.py:L8:number:0  # caught after all\nmain.py:L1:drop:0\n")
        self.assertEqual(lines, [
            "mutants projects/demo/1: 4 of 5 caught (80 %), 2 equivalent \u2014 target 90 % MISSED",
            "    survives shapes.py:L3:drop:0",
            "         3 -     note = 'Area'",
            "         3 +     pass",
            # SIDES = 5 passes milestone 2's checks but not milestone 1's.
            "mutants projects/demo/2: 3 of 3 caught (100 %), 0 equivalent \u2014 target 90 % holds",
            "    shapes.py:L8:number:0 is listed as equivalent, but the checks catch it",
            "    equivalent.txt lists main.py:L1:drop:0, which is no mutant of the reference",
        ])
        self.assertEqual(missed, ["projects/demo/1"])

    def test_a_range_of_lines_leaves_out_only_the_mutants_that_survive(self):
        lines, missed = self.report("shapes.py:L2-L4:drop:*\nshapes.py:L8:number:*\nshapes.py:L5-L6:case:*\n")
        self.assertEqual([line for line in lines if not line.startswith("      ")], [
            "mutants projects/demo/1: 4 of 6 caught (66 %), 1 equivalent \u2014 target 90 % MISSED",
            "    survives shapes.py:L3:case:0",
            "    survives shapes.py:L3:case:1",
            "mutants projects/demo/2: 3 of 3 caught (100 %), 0 equivalent \u2014 target 90 % holds",
            "    equivalent.txt lists shapes.py:L5-L6:case:*, which names no mutant of the reference",
            "    equivalent.txt lists shapes.py:L8:number:*, but the checks catch every mutant it names",
        ])
    def test_the_target_holds_at_exactly_90_percent(self):
        found = mutants.mutants_of("".join("x%d = a\n" % n for n in range(10)))
        exercise = types.SimpleNamespace(key="lessons/demo", project=False, mutants={None: found})
        for caught, verdict in ((9, "holds"), (8, "MISSED")):
            results = {mutant: n < caught for n, mutant in enumerate(found)}
            lines, _ = mutants.report(exercise, results, [], {}, verbose=False)
            self.assertTrue(lines[0].endswith("target 90 %% %s" % verdict), lines[0])


if __name__ == "__main__":
    unittest.main()
