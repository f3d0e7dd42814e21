# wrong: 5 words when --top is left out
# fails: Run with a file name and --top 2
# says: --top is 3 when it is left out
import argparse

PUNCTUATION = ".,!?;:\"'()"


def read_words(filename):
    with open(filename, encoding="utf-8") as file:
        text = file.read()
    words = []
    for word in text.split():
        word = word.strip(PUNCTUATION).lower()
        if word:
            words.append(word)
    return words


def count_words(words):
    counts = {}
    for word in words:
        counts[word] = counts.get(word, 0) + 1
    return counts


def top_words(counts, n):
    ranked = sorted(counts.items(), key=lambda pair: (-pair[1], pair[0]))
    return ranked[:n]


def main():
    parser = argparse.ArgumentParser(description="Show the most common words of a text file.")
    parser.add_argument("file")
    parser.add_argument("--top", type=int, default=5)
    options = parser.parse_args()
    try:
        words = read_words(options.file)
    except FileNotFoundError:
        print(f"Cannot read {options.file}: there is no such file.")
        return
    for word, count in top_words(count_words(words), options.top):
        print(f"{word}: {count}")


if __name__ == "__main__":
    main()
