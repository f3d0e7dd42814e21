# wrong: today.exists without brackets is always true, so the three lines are never written
# fails: today.txt holds four lines
# says: expected four lines
from pathlib import Path

today = Path("today.txt")
if not today.exists:
    today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
print(len(today.read_text(encoding="utf-8").splitlines()))
