# wrong: the message for a missing file does not name it
# fails: A file that does not exist
# says: expected a message that names the file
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
    parser.add_argument("--top", type=int, default=3)
    options = parser.parse_args()
    try:
        words = read_words(options.file)
    except FileNotFoundError:
        print("Cannot read the file.")
        return
    for word, count in top_words(count_words(words), options.top):
        print(f"{word}: {count}")


if __name__ == "__main__":
    main()
