# wrong: reverse=True alone, so the names come backwards
# fails: Prints the players
# says: sorts the names backwards
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
ranking = sorted(scores, reverse=True)
for name in ranking:
    print(name, scores[name])
