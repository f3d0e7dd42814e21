# right: sys.exit() after the usage line
import sys

if len(sys.argv) == 1:
    print("Usage: main.py NAME...")
    sys.exit(1)
for name in sys.argv[1:]:
    greeting = "Hello, " + name + "!"
    print(greeting)
