# wrong: never yields the last, shorter group
# fails: Yields the items in groups
# says: The last, shorter group is missing
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    group = []
    for item in items:
        group.append(item)
        if len(group) == size:
            yield group
            group = []


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
