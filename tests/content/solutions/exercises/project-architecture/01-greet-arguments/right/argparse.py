# right: argparse, whose nargs="*" takes any number of names
import argparse

parser = argparse.ArgumentParser()
parser.add_argument("names", nargs="*")
options = parser.parse_args()
if options.names:
    for name in options.names:
        print("Hello,", name + "!")
else:
    print("Usage: main.py NAME...")
