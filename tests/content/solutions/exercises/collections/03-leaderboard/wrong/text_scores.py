# wrong: keeps the scores as text, so they sort as text
# fails: Prints the players
# says: compared as text
scores = {}
while True:
    line = input("Name and score (empty to stop): ")
    if line == "":
        break
    name, score = line.split()
    scores[name] = score

ranking = sorted(scores, key=scores.get, reverse=True)
for name in ranking:
    print(name, scores[name])
