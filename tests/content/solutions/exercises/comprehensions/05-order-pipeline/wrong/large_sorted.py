# wrong: large_orders() sorts the orders first, so it takes them all before the first
# fails: large_orders() yields the orders
# says: expected
def parse_orders(lines):
    for line in lines:
        line = line.strip()
        if line and not line.startswith("#"):
            name, amount = line.split(",")
            yield (name.strip(), float(amount))


def large_orders(orders, minimum):
    for name, amount in sorted(orders, key=lambda order: -order[1]):
        if amount >= minimum:
            yield (name, amount)


def total(orders):
    return sum(amount for name, amount in orders)


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
