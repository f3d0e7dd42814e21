# wrong: all the names on one line
# fails: Greets each name given
# says: one a line
import sys

names = sys.argv[1:]
if names:
    print("Hello, " + " and ".join(names) + "!")
else:
    print("Usage: main.py NAME...")
