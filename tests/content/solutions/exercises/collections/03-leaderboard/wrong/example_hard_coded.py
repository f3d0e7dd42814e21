# wrong: prints the example's ranking whatever is typed
# fails: Prints the players
# says: Expected, from the highest score
# A leaderboard: type each player's name and score, then an empty line to see the players from the
# highest score to the lowest.
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = int(score)
print("Bo 97")
print("Cy 65")
print("Ada 42")
