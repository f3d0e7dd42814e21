# wrong: greets "nobody" with no argument, without a usage line
# fails: With no argument
# says: print the usage line then
import sys

names = sys.argv[1:]
if not names:
    names = ["nobody"]
for name in names:
    print(f"Hello, {name}!")
