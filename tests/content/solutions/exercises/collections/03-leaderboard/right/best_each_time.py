# right: takes out the best player again and again
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
left = dict(scores)
while left:
    best = max(left, key=left.get)
    print(best, left[best])
    del left[best]
