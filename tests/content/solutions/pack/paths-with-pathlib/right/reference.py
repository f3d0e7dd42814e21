# right: the hints, step by step
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name)
