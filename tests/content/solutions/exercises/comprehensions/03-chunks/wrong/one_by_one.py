# wrong: yields the items one by one
# fails: Yields the items in groups
# says: It yields the items one by one
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    for item in items:
        yield item


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
