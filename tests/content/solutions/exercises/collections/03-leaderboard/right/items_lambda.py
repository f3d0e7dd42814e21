# right: the items sorted with a lambda on the score
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
for name, score in sorted(scores.items(), key=lambda pair: pair[1], reverse=True):
    print(name + ": " + str(score))
