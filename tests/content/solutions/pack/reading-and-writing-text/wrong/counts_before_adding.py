# wrong: counts the lines before adding the fourth
# fails: Prints how many lines today.txt has
# says: after adding the new one
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
count = len(today.read_text(encoding="utf-8").splitlines())
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
print(count, "lines")
