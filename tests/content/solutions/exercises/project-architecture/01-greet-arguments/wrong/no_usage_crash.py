# wrong: sys.argv[1] with no argument stops the program
# fails: With no argument
# says: check len(sys.argv) first
import sys

print(f"Hello, {sys.argv[1]}!")
for name in sys.argv[2:]:
    print(f"Hello, {name}!")
