# wrong: takes the items out of the list it is given
# fails: The groups are new lists
# says: expected it unchanged
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    while items:
        group = []
        while items and len(group) < size:
            group.append(items.pop(0))
        yield group


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
