# wrong: creates the files beside the folder, not in it
# fails: Creates todo.txt and ideas.txt
# says: expected planner/todo.txt and planner/ideas.txt
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
Path("todo.txt").touch()
Path("ideas.txt").touch()
for file in sorted(Path(".").glob("*.txt")):
    print(file.name)
