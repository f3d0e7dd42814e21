# wrong: prints how many characters the file has
# fails: Prints how many lines today.txt has
# says: today.txt has 4 lines, but your program printed
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("a\nb\nc\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("d\n")
print(len(today.read_text(encoding="utf-8")))
