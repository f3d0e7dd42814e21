# right: sys.argv read by hand, Counter, and a comprehension in read_words()
import sys
from collections import Counter


def read_words(filename):
    with open(filename, encoding="utf-8") as file:
        pieces = [piece.strip(".,!?;:\"'()").lower() for piece in file.read().split()]
    return [piece for piece in pieces if piece]


def count_words(words):
    return dict(Counter(words))


def top_words(counts, n):
    return sorted(counts.items(), key=lambda item: (-item[1], item[0]))[:n]


def main(arguments):
    if not arguments:
        print("Usage: main.py FILE [--top N]")
        return
    top = 3
    if "--top" in arguments:
        top = int(arguments[arguments.index("--top") + 1])
    filename = arguments[0]
    try:
        words = read_words(filename)
    except FileNotFoundError:
        print("No such file:", filename)
        return
    for word, count in top_words(count_words(words), top):
        print(word + ": " + str(count))


if __name__ == "__main__":
    main(sys.argv[1:])
