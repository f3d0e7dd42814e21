# right: pathlib, exists(), a with block for mode "a", splitlines()
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up early.\nI had tea.\nI wrote some code.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went for a walk.\n")
lines = today.read_text(encoding="utf-8").splitlines()
print("today.txt has", len(lines), "lines")
