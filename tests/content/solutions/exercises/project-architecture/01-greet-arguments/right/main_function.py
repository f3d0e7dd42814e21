# right: main(arguments) started by the main guard
import sys


def main(arguments):
    if not arguments:
        print("usage: main.py NAME [NAME ...]")
        return
    for name in arguments:
        print("Hello, " + name + "!")


if __name__ == "__main__":
    main(sys.argv[1:])
