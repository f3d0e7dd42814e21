# wrong: counts positions from 1
# fails: Your prediction is exactly
# says: enumerate() counts from 0
prediction = """[5, 4, 7, 3]
['APPLE', 'AVOCADO']
{'a': 'avocado', 'k': 'kiwi', 'f': 'fig'}
[(1, 'apple'), (3, 'avocado')]
7"""

words = ["apple", "kiwi", "avocado", "fig"]
print([len(w) for w in words])
print([w.upper() for w in words if len(w) > 4])
print({w[0]: w for w in words})
print([(i, w) for i, w in enumerate(words) if i % 2 == 1])
print(sum(len(w) for w in words if "i" in w))
