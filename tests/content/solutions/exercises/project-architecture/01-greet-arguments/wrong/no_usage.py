# wrong: prints nothing with no argument
# fails: With no argument
# says: print the usage line then
import sys

for name in sys.argv[1:]:
    print(f"Hello, {name}!")
