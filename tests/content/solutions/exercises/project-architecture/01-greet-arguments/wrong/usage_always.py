# wrong: prints the usage line every time
# fails: Greets each name given
# says: only when no name is given
import sys

print("Usage: main.py NAME...")
for name in sys.argv[1:]:
    print(f"Hello, {name}!")
