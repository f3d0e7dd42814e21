# wrong: mkdir() without exist_ok stops when the folder is already there
# fails: Works when the planner folder is already there
# says: exist_ok=True
from pathlib import Path

folder = Path("planner")
folder.mkdir()
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name)
