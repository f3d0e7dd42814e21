# right: two variables, an f-string, and a dictionary saved
import json
from random import randint

first = randint(1, 6)
second = randint(1, 6)
print(f"You rolled {first} and {second}: {first + second} in total")
with open("dice.json", "w", encoding="utf-8") as f:
    json.dump({"first": first, "second": second}, f)
with open("dice.json", encoding="utf-8") as f:
    loaded = json.load(f)
print("Loaded:", loaded)
