# wrong: writes no line breaks, so the file has one long line
# fails: today.txt holds four lines
# says: end every line with \n
from pathlib import Path

today = Path("today.txt")
if not today.exists():
    today.write_text("I woke up.I had tea.I coded.", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.")
print(len(today.read_text(encoding="utf-8").splitlines()))
