# wrong: saves only the total, not the two rolls
# fails: Saves the two rolls
# says: expected the two rolls
import json
import random
a = random.randint(1, 6)
b = random.randint(1, 6)
print(a, b, a + b)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(a + b, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file))
