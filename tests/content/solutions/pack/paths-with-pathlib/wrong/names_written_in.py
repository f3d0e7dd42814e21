# wrong: creates the files, then prints the two names it wrote in rather than listing the folder
# fails: Prints all the folder's .txt files in alphabetical order
# says: the names must come from the folder
from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
print("ideas.txt")
print("todo.txt")
