# right: positions from range(), and readlines()
class ScoreFileError(Exception):
    pass


def load_scores(filename):
    try:
        with open(filename, "r", encoding="utf-8") as f:
            rows = f.readlines()
    except FileNotFoundError:
        return {}
    scores = {}
    for i in range(len(rows)):
        row = rows[i].strip()
        if len(row) > 0:
            pieces = row.split(":")
            try:
                if len(pieces) != 2:
                    raise ValueError("no colon")
                scores[pieces[0].strip()] = int(pieces[1].strip())
            except ValueError:
                raise ScoreFileError("Line " + str(i + 1) + " is broken")
    return scores


with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
