# right: saves the rolls with their total, imports the names it needs, concatenation
from json import dump, load
import random

die_one = random.randint(1, 6)
die_two = random.randint(1, 6)
total = die_one + die_two
print("First die: " + str(die_one) + ", second die: " + str(die_two) + ", total: " + str(total))

game = {"rolls": [die_one, die_two], "total": total}
with open("dice.json", "w", encoding="utf-8") as out:
    dump(game, out)

with open("dice.json", encoding="utf-8") as saved:
    game_again = load(saved)
print("Saved rolls:", game_again["rolls"])
