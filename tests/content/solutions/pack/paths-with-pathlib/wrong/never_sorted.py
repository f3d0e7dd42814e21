# wrong: prints the files in the order glob() finds them
# fails: Prints all the folder's .txt files in alphabetical order
# says: sorted(folder.glob
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in folder.glob("*.txt"):
    print(file.name)
