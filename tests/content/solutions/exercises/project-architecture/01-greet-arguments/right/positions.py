# right: positions from 1 with range()
import sys

if len(sys.argv) < 2:
    print("Usage: python3 main.py NAME...")
for position in range(1, len(sys.argv)):
    print("Hello, %s!" % sys.argv[position])
