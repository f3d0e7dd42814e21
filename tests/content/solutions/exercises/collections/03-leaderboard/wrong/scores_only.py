# wrong: sorts the scores and loses the names
# fails: Prints the players
# says: with their name
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
for score in sorted(scores.values(), reverse=True):
    print(score)
