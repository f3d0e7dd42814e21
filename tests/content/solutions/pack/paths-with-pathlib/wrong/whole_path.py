# wrong: prints the whole path in place of the name
# fails: Prints the file's name
# says: expected the file's name todo.txt
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name)
