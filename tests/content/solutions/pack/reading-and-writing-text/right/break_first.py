# right: lines joined without a last line break, so the added line starts with one
from pathlib import Path

day = Path("today.txt")
if not day.is_file():
    day.write_text("\n".join(["Breakfast", "School", "Football"]), encoding="utf-8")
with day.open(mode="a", encoding="utf-8") as notes:
    notes.write("\nHomework")
count = len(day.read_text(encoding="utf-8").splitlines())
print("The file now has " + str(count) + " lines.")
