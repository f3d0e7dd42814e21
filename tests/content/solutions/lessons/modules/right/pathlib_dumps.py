# right: pathlib with json.dumps() and json.loads(), the rolls as a tuple, a sum written out
import json, random
from pathlib import Path
dice = (random.randint(1, 6), random.randint(1, 6))
print(f"{dice[0]} + {dice[1]} = {sum(dice)}")
Path("dice.json").write_text(json.dumps(dice))
print(json.loads(Path("dice.json").read_text()))
