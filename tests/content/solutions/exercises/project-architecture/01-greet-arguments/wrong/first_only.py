# wrong: greets only the first name
# fails: Greets each name given
# says: It greets only the first name
import sys

if len(sys.argv) < 2:
    print("Usage: main.py NAME...")
else:
    print(f"Hello, {sys.argv[1]}!")
