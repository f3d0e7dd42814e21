# right: each group shown as a list
from collections import defaultdict

groups = defaultdict(list)
text = input("Words: ")
for word in text.split():
    key = len(word)
    groups[key].append(word)
for key in sorted(groups.keys()):
    print("Length", key, "-", groups[key])
