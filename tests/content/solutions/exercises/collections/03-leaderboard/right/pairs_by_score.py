# right: (score, name) tuples, sorted from the largest
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
pairs = []
for name, score in scores.items():
    pairs.append((score, name))
for score, name in sorted(pairs, reverse=True):
    print(f"{name} {score}")
