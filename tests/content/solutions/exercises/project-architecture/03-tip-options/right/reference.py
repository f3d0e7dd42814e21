# right: the hint's way
import argparse


# The parser reads three arguments: bill (a number that must be given), and the options --percent (the
# tip in percent, 10 when it is left out) and --people (how many share the bill, 1 when left out).
def make_parser():
    parser = argparse.ArgumentParser(description="Split a bill and its tip.")
    parser.add_argument("bill", type=float)
    parser.add_argument("--percent", type=float, default=10)
    parser.add_argument("--people", type=int, default=1)
    return parser


def share(bill, percent, people):
    return bill * (100 + percent) / 100 / people


def main(arguments=None):
    options = make_parser().parse_args(arguments)
    each = share(options.bill, options.percent, options.people)
    print(f"Each of {options.people} pays {each:.2f}")


if __name__ == "__main__":
    main()
