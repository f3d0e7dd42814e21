# wrong: greets sys.argv[0], the program's own name, too
# fails: Greets each name given
# says: sys.argv[0] is the program's own name
import sys

if len(sys.argv) < 2:
    print("Usage: main.py NAME...")
else:
    for name in sys.argv:
        print(f"Hello, {name}!")
