# right: cuts the front off a copy each time round
# chunks(items, size) is a generator function: it yields the items of a list in lists of size items,
# the last one shorter when there are not enough left. Fill in its body, with yield.
def chunks(items, size):
    rest = list(items)
    while rest:
        yield rest[:size]
        rest = rest[size:]


for group in chunks(["a", "b", "c", "d", "e"], 2):
    print(group)
