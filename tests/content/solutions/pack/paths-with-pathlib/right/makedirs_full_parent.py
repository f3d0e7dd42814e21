# right: os.makedirs, and the parent printed as a full path
import os
from pathlib import Path

os.makedirs("planner", exist_ok=True)
todo = Path("planner") / "todo.txt"
print(todo.name)
print(todo.suffix)
print(todo.parent.resolve())
todo.touch()
Path("planner", "ideas.txt").touch()
txt_files = list(Path("planner").glob("*.txt"))
txt_files.sort()
for txt in txt_files:
    print(txt.name)
