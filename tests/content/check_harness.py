"""Evaluates challenge checks against one solution, as a learner's code would be checked.

    python3 -I check_harness.py SOLUTION CHECKS VERDICTS

SOLUTION is run as a program in a namespace of its own. Each line of CHECKS is one check expression;
it is evaluated in a fresh namespace that holds what the solution defined (functions, classes,
values) but none of the names that the solution imported, so a check that leans on the learner's
imports (say `Path` after `from pathlib import Path`) fails with NameError instead of passing by luck.
The solution's functions keep their own globals and still see their imports.

One verdict per check goes to VERDICTS, not to standard output, so nothing the solution prints can
be mistaken for one: "PASS", "FAIL", or "ERROR <exception name>".
"""

import ast
import sys
import types


def imported_names(tree):
    names = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            for alias in node.names:
                names.add(alias.asname or alias.name.split(".")[0])
        elif isinstance(node, ast.ImportFrom):
            for alias in node.names:
                names.add(alias.asname or alias.name)
    return names


def main():
    solution_path, checks_path, verdicts_path = sys.argv[1:4]
    with open(solution_path, encoding="utf-8") as file:
        source = file.read()
    with open(checks_path, encoding="utf-8") as file:
        checks = [line for line in file.read().split("\n") if line]

    tree = ast.parse(source, solution_path)
    solution = {"__name__": "solution", "__builtins__": __builtins__}
    exec(compile(tree, solution_path, "exec"), solution)

    hidden = imported_names(tree)
    defined = {
        name: value
        for name, value in solution.items()
        if not name.startswith("__") and name not in hidden and not isinstance(value, types.ModuleType)
    }

    verdicts = []
    for expression in checks:
        namespace = dict(defined)
        try:
            verdicts.append("PASS" if eval(expression, namespace) else "FAIL")
        except Exception as error:
            verdicts.append("ERROR " + type(error).__name__)
    with open(verdicts_path, "w", encoding="utf-8") as file:
        file.write("".join(verdict + "\n" for verdict in verdicts))


if __name__ == "__main__":
    main()
