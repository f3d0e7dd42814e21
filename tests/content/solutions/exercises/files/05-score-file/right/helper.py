# right: a helper that reads one line, and the error message on its own line
class ScoreFileError(Exception):
    pass


def read_line(text, number):
    if ":" not in text:
        raise ScoreFileError("line " + str(number) + " has no colon")
    name, points = text.split(":", 1)
    try:
        return name.strip(), int(points)
    except ValueError:
        message = "line " + str(number) + " has no whole number of points"
        raise ScoreFileError(message)


def load_scores(filename):
    try:
        with open(filename, encoding="utf-8") as file:
            text = file.read()
    except FileNotFoundError:
        text = ""
    scores = {}
    number = 1
    for line in text.split("\n"):
        if line.strip():
            name, points = read_line(line, number)
            scores[name] = points
        number = number + 1
    return scores


with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
