# right: collects a group item by item, and yields what is left at the end
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    group = []
    for item in items:
        group.append(item)
        if len(group) == size:
            yield group
            group = []
    if group:
        yield group


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
