# wrong: prints two rolls, then rolls again for the file, so the saved dice are not the printed ones
# fails: Prints both rolls and their total
# says: not the ones saved
import json
import random
print(random.randint(1, 6), random.randint(1, 6))
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump([random.randint(1, 6), random.randint(1, 6)], file)
with open("dice.json", encoding="utf-8") as file:
    rolls = json.load(file)
print("Total:", rolls[0] + rolls[1])
