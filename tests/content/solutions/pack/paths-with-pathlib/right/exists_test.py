# right: tests exists() before mkdir(), open() makes the files, one line of names
from pathlib import Path

folder = Path("planner")
if not folder.exists():
    folder.mkdir()
todo = folder / "todo.txt"
print("The file is called", todo.name + ", its suffix is", todo.suffix, "and it lives in", todo.parent)
open(todo, "w").close()
open(folder / "ideas.txt", "w").close()
names = sorted(p.name for p in folder.glob("*.txt"))
print("Files:", ", ".join(names))
