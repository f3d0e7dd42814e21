# right: yield from with generator expressions
def parse_orders(lines):
    kept = (line.strip() for line in lines)
    for line in kept:
        if line and not line.startswith("#"):
            parts = line.split(",")
            yield (parts[0].strip(), float(parts[1]))


def large_orders(orders, minimum):
    yield from (order for order in orders if order[1] >= minimum)


def total(orders):
    return sum(order[1] for order in orders)


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
