# wrong: the added line has no line break, so the next run's line joins it
# fails: A second run keeps the four lines
# says: end the line you add with \n
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.")
print(len(today.read_text(encoding="utf-8").splitlines()))
