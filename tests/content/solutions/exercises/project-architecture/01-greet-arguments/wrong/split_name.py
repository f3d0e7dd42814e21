# wrong: joins the arguments and splits them at spaces again, so Mary Ann is two names
# fails: Greets each name given
# says: expected a line Hello, NAME! for each of Mary Ann
import sys

names = " ".join(sys.argv[1:]).split()
if not names:
    print("Usage: main.py NAME...")
for name in names:
    print(f"Hello, {name}!")
