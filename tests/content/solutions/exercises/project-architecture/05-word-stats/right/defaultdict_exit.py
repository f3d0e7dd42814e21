# right: defaultdict, and sys.exit() with a message for a missing file
import argparse
import sys
from collections import defaultdict


def read_words(filename):
    with open(filename, encoding="utf-8") as file:
        raw = file.read().lower().split()
    kept = []
    for word in raw:
        word = word.strip(".,!?;:\"'()")
        if len(word) > 0:
            kept.append(word)
    return kept


def count_words(words):
    counts = defaultdict(int)
    for word in words:
        counts[word] += 1
    return dict(counts)


def top_words(counts, n):
    def rank(pair):
        return (-pair[1], pair[0])
    return sorted(counts.items(), key=rank)[:n]


def main():
    parser = argparse.ArgumentParser(description="Most common words")
    parser.add_argument("file", help="a text file")
    parser.add_argument("--top", type=int, default=3, help="how many words to show")
    options = parser.parse_args()
    try:
        words = read_words(options.file)
    except FileNotFoundError:
        print("Cannot open " + options.file)
        sys.exit(1)
    for position, (word, count) in enumerate(top_words(count_words(words), options.top), start=1):
        print(f"{position}. {word}: {count}")


if __name__ == "__main__":
    main()
