# right: a loop rolls the dice, each printed on its own line, files opened without with
import random, json
rolls = []
for _ in range(2):
    rolls.append(random.randint(1, 6))
for roll in rolls:
    print("Die:", roll)
print("Total:", sum(rolls))
json.dump(rolls, open("dice.json", "w", encoding="utf-8"))
print(json.load(open("dice.json", encoding="utf-8")))
