# right: asks whether the file exists with os.path, and continue for a blank line
import os


class ScoreFileError(Exception):
    pass


def load_scores(filename):
    if not os.path.exists(filename):
        return {}
    with open(filename, encoding="utf-8") as file:
        content = file.read()
    table = {}
    count = 0
    for line in content.splitlines():
        count += 1
        if line.strip() == "":
            continue
        if line.count(":") != 1:
            raise ScoreFileError(f"line {count} must be name: points")
        name, value = line.split(":")
        try:
            table[name.strip()] = int(value)
        except ValueError:
            raise ScoreFileError(f"line {count}: {value.strip()} is not a whole number")
    return table


with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
