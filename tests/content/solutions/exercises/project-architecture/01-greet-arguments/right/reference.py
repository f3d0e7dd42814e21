# right: the hint's way
import sys

names = sys.argv[1:]
if len(names) == 0:
    print("Usage: main.py NAME...")
else:
    for name in names:
        print(f"Hello, {name}!")
