# right: pathlib for the files, try/except/else for the number
from pathlib import Path

Path("list.txt").write_text("milk\ncheese\nbread\n", encoding="utf-8")
print(Path("list.txt").read_text(encoding="utf-8"))
try:
    print(Path("gone.txt").read_text(encoding="utf-8"))
except FileNotFoundError:
    print("No gone.txt here.")
try:
    n = int(input("How many? "))
except ValueError:
    print("I need digits, like 3.")
else:
    print(n * 2)
