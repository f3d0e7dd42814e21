# wrong: writes no prediction
# fails: Your prediction is exactly
# says: Your prediction is empty
prediction = """
"""

import json

order = {"item": "tea", "paid": False, "note": None, "sizes": [1, 2]}
text = json.dumps(order)
print(text)
print(type(text), len(text) > 10)
again = json.loads(text)
print(again["paid"], again["note"], again["sizes"][1])
print(again == order, type(again))
print(json.loads('{"price": 1.50, "count": "2"}'))
