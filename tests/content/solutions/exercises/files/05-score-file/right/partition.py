# right: partition(), f-strings, and the error made from ValueError
class ScoreFileError(ValueError):
    pass


def load_scores(filename):
    try:
        file = open(filename, encoding="utf-8")
    except FileNotFoundError:
        return {}
    result = {}
    line_number = 0
    for line in file:
        line_number += 1
        line = line.strip()
        if not line:
            pass
        else:
            name, colon, points = line.partition(":")
            if colon == "" or not points.strip().lstrip("-").isdigit():
                file.close()
                raise ScoreFileError(f"bad line {line_number}: {line!r}")
            result[name.strip()] = int(points)
    file.close()
    return result


with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
