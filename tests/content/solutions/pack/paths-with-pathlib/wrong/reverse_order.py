# wrong: sorts the names backwards
# fails: Prints all the folder's .txt files in alphabetical order
# says: expected the names of the .txt files in alphabetical order
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt"), reverse=True):
    print(file.name)
