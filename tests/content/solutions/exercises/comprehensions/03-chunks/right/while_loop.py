# right: a while loop over the start
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    start = 0
    while start < len(items):
        yield items[start:start + size]
        start += size


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
