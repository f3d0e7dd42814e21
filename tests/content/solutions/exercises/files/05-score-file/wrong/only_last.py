# wrong: makes the dictionary anew for each line
# fails: Reads each name and its points
# says: Only one name is kept
class ScoreFileError(Exception):
    pass


def load_scores(filename):
    scores = {}
    try:
        with open(filename, encoding="utf-8") as file:
            lines = file.read().splitlines()
    except FileNotFoundError:
        return scores
    number = 0
    for line in lines:
        number += 1
        if line.strip() != "":
            scores = {}
            parts = line.split(":")
            if len(parts) != 2:
                raise ScoreFileError("line " + str(number) + " is not name: points")
            try:
                scores[parts[0].strip()] = int(parts[1])
            except ValueError:
                raise ScoreFileError("line " + str(number) + ": the points are not a whole number")
    return scores

with open("scores.txt", "w", encoding="utf-8") as file:
    file.write("Ada: 36\nSam: 12\n\nLin : 9\n")
print(load_scores("scores.txt"))
print(load_scores("no-such-file.txt"))
