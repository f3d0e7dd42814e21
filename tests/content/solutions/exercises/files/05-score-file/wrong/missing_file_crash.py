# wrong: no try for a file that does not exist
# fails: Gives an empty dictionary
# says: return {} in except FileNotFoundError
class ScoreFileError(Exception):
    pass


def load_scores(filename):
    scores = {}
    try:
        with open(filename, encoding="utf-8") as file:
            lines = file.read().splitlines()
    except OSError as error:
        raise error
    number = 0
    for line in lines:
        number += 1
        if line.strip() != "":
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
