# right: pairs as lists, and the usage line printed by main() itself
import sys

STRIPPED = ".,!?;:\"'()"


def read_words(filename):
    file = open(filename, encoding="utf-8")
    text = file.read()
    file.close()
    return [w.strip(STRIPPED).lower() for w in text.split() if w.strip(STRIPPED)]


def count_words(words):
    return {word: words.count(word) for word in set(words)}


def top_words(counts, n):
    ordered = sorted([[word, count] for word, count in counts.items()], key=lambda p: (-p[1], p[0]))
    return ordered[:n]


def main():
    args = sys.argv[1:]
    if len(args) not in (1, 3):
        print("usage: main.py FILE [--top N]")
        return
    top = int(args[2]) if len(args) == 3 else 3
    try:
        counts = count_words(read_words(args[0]))
    except FileNotFoundError:
        print(f"{args[0]} does not exist")
        return
    for word, count in top_words(counts, top):
        print(f"{word}: {count}")


if __name__ == "__main__":
    main()
