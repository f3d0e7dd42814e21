# right: open() three times and os.path.exists, prints the text and then the count
import os

if not os.path.exists("today.txt"):
    with open("today.txt", "w", encoding="utf-8") as f:
        f.write("Sunny morning\n")
        f.write("Long walk\n")
        f.write("Pizza dinner\n")
with open("today.txt", mode="a", encoding="utf-8") as f:
    f.write("Early night\n")
with open("today.txt", encoding="utf-8") as f:
    text = f.read()
print(text)
print(f"Lines: {len(text.splitlines())}")
