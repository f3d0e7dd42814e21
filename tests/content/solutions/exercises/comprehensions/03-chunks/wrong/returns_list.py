# wrong: builds a list and returns it, with no yield
# fails: chunks() is a generator function
# says: it has no yield
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    groups = []
    for start in range(0, len(items), size):
        groups.append(items[start:start + size])
    return groups


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
