# right: two sorts, by word and then by count with key=counts.get, as the hint says; main(arguments=None)
import argparse


def read_words(filename):
    words = []
    with open(filename, encoding="utf-8") as file:
        for line in file:
            for word in line.split():
                cleaned = word.strip('.,!?;:"\'()').lower()
                if cleaned != "":
                    words.append(cleaned)
    return words


def count_words(words):
    counts = {}
    for word in words:
        if word in counts:
            counts[word] += 1
        else:
            counts[word] = 1
    return counts


def top_words(counts, n):
    ranked = sorted(sorted(counts), key=counts.get, reverse=True)
    return [(word, counts[word]) for word in ranked[:n]]


def main(arguments=None):
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--top", type=int, default=3)
    options = parser.parse_args(arguments)
    try:
        counts = count_words(read_words(options.file))
    except FileNotFoundError:
        print("There is no file called", options.file)
        return
    for word, count in top_words(counts, options.top):
        print(word, count)


if __name__ == "__main__":
    main()
