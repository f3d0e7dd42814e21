# right: labels, and the names printed as one sorted list
from pathlib import Path

planner = Path("planner")
planner.mkdir(exist_ok=True)
todo = planner / "todo.txt"
print("Name:", todo.name)
print("Suffix:", todo.suffix)
print("Parent:", todo.parent)
for name in ["todo.txt", "ideas.txt"]:
    (planner / name).touch()
print(sorted(path.name for path in planner.glob("*.txt")))
