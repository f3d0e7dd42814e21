# wrong: asks for one player more after the empty line
# fails: Stops at the empty line
# says: expected it to stop asking there
scores = {}
line = input("Name and score (empty to stop): ")
while line != "":
    name, score = line.split()
    scores[name] = int(score)
    line = input("Name and score (empty to stop): ")
line = input("Anyone else? ")
for name in sorted(scores, key=scores.get, reverse=True):
    print(name, scores[name])
