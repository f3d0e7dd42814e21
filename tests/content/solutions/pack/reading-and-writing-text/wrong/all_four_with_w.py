# wrong: writes all four lines with write_text, never with mode "a"
# fails: A second run keeps the four lines
# says: replaced what the first one wrote
from pathlib import Path

today = Path("today.txt")
today.write_text("a\nb\nc\nd\n", encoding="utf-8")
print(len(today.read_text(encoding="utf-8").splitlines()))
