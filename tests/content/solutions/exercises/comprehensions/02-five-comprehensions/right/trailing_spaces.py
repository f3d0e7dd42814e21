# right: spaces at the ends of lines
prediction = """
[5, 4, 7, 3]  
['APPLE', 'AVOCADO']
{'a': 'avocado', 'k': 'kiwi', 'f': 'fig'}
[(1, 'kiwi'), (3, 'fig')]
7
"""

words = ["apple", "kiwi", "avocado", "fig"]
print([len(w) for w in words])
print([w.upper() for w in words if len(w) > 4])
print({w[0]: w for w in words})
print([(i, w) for i, w in enumerate(words) if i % 2 == 1])
print(sum(len(w) for w in words if "i" in w))
