# wrong: writes the three lines every time, so the file starts again on every run
# fails: A second run keeps the four lines
# says: write the three lines only when today.txt does not exist yet
from pathlib import Path

today = Path("today.txt")
today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
print(len(today.read_text(encoding="utf-8").splitlines()))
