# right: blank lines before and after
prediction = """

{"item": "tea", "paid": false, "note": null, "sizes": [1, 2]}
<class 'str'> True
False None 2
True <class 'dict'>
{'price': 1.5, 'count': '2'}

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
