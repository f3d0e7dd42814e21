# wrong: lists every file of the folder, not only the .txt files
# fails: Prints all the folder's .txt files in alphabetical order
# says: only .txt files are asked for
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.iterdir()):
    print(file.name)
