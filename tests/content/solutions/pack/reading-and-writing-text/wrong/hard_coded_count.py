# wrong: prints 4 without reading the file back
# fails: Prints the count it reads back
# says: rather than printing a number you wrote in
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
print("today.txt has 4 lines")
