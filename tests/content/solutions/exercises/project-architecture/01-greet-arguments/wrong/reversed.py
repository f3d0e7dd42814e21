# wrong: greets the names from the last
# fails: Greets each name given
# says: in that order
import sys

names = sys.argv[1:]
if not names:
    print("Usage: main.py NAME...")
for name in reversed(names):
    print(f"Hello, {name}!")
