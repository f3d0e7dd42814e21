# wrong: prints the stem in place of the suffix
# fails: Prints the file's name
# says: its suffix .txt
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.stem, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name)
