# Complete the code, with a generator: chunks(items, size) yields the items of a list in lists of `size`
# items, in order, the last one shorter when they do not divide evenly, and nothing for an empty list. The
# task asks in so many words for a generator function, with yield.

import inspect

from kelvara_checklib import check, fail, show, show_call

CASES = ((["a", "b", "c", "d", "e"], 2), ([1, 2, 3, 4, 5, 6], 3), ([1, 2, 3], 5), ([7], 1), ([], 4),
         (list(range(10)), 4), ([1, 2, 3, 4], 1))


@check("chunks() is a generator function, with yield")
def generator(program):
    made = program.function("chunks")
    if not inspect.isgeneratorfunction(made):
        fail("chunks() is not a generator function: it has no yield.",
             "Hand out each group with yield group, in place of collecting them in a list and returning it.")


def _groups(program, items, size, copy=True):
    """What list(chunks(items, size)) gives, each group made a list; chunks() gets a copy of `items`,
    unless `copy` is False."""
    call = show_call("chunks", (items, size))
    result = program.call("chunks", list(items) if copy else items, size, shown=call)
    if not hasattr(result, "__iter__"):
        fail(f"{call} returned {show(result)}, which a for loop cannot go through.",
             "Hand out each group with yield group.")
    got = program.call(list, result, shown=f"list({call})")
    return [list(group) if isinstance(group, tuple) else group for group in got]


@check("Yields the items in groups of size, the last one shorter: [a, b], [c, d], [e]")
def groups(program):
    for items, size in CASES:
        got = _groups(program, items, size)
        expected = [items[start:start + size] for start in range(0, len(items), size)]
        if got == expected:
            continue
        mistake = None
        if got and got[:-1] == expected and got[-1] == []:
            mistake = "It yields an empty group at the end: yield a group only when it holds items."
        elif got == expected[:-1] and len(items) % size:
            mistake = "The last, shorter group is missing: yield what is left after the loop too."
        elif got == [[item] for item in items] and size > 1:
            mistake = "Each group holds one item: collect size items before you yield them."
        elif got and all(isinstance(group, list) for group in got) and sum(got, []) == items:
            mistake = f"Every group but the last holds exactly {size} items."
        elif got and all(not isinstance(group, list) for group in got):
            mistake = "It yields the items one by one: yield lists of them, as in items[start:start + size]."
        fail(f"list({show_call('chunks', (items, size))}) gave {show(got)}; expected {show(expected)}.", mistake)


@check("The groups are new lists: the list it is given stays as it was")
def leaves_items(program):
    items = [1, 2, 3, 4, 5]
    given = list(items)
    _groups(program, given, 2, copy=False)
    if given != items:
        fail(f"After list(chunks([1, 2, 3, 4, 5], 2)), the list it was given is {show(given)}; expected it "
             "unchanged.",
             "Take the groups out with slices, items[start:start + size], which leave the list as it is.")
