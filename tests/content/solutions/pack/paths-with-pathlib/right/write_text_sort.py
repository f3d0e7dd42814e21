# right: write_text() makes the files, sort() orders the names
from pathlib import Path
base = Path("planner")
base.mkdir(exist_ok=True)
file = base / "todo.txt"
print(f"{file.name} / {file.suffix} / {file.parent}")
file.write_text("", encoding="utf-8")
Path("planner/ideas.txt").write_text("", encoding="utf-8")
names = [p.name for p in base.glob("*.txt")]
names.sort()
for name in names:
    print(name)
