# wrong: never creates the files, only prints their names
# fails: Creates todo.txt and ideas.txt
# says: its folder held no files
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
print("ideas.txt")
print("todo.txt")
