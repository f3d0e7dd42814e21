# right: try and except around mkdir(), a loop that makes both files
from pathlib import Path

planner = Path("planner")
try:
    planner.mkdir()
except FileExistsError:
    pass
todo = planner / "todo.txt"
print(todo.name, todo.suffix, todo.parent, sep=", ")
for name in ("todo.txt", "ideas.txt"):
    (planner / name).touch()
for path in sorted(planner.glob("*.txt")):
    print(path.name)
