# wrong: steps by 1, so the groups overlap
# fails: Yields the items in groups
# says: expected
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    for start in range(len(items)):
        yield items[start:start + size]


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
