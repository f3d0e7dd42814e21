# wrong: split("\n") counts an empty piece after the last line break
# fails: Prints how many lines today.txt has
# says: count with splitlines()
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
print(len(today.read_text(encoding="utf-8").split("\n")))
