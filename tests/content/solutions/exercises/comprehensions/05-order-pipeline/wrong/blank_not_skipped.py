# wrong: skips empty lines but not lines of spaces
# fails: parse_orders() yields
# says: ValueError
def parse_orders(lines):
    for line in lines:
        line = line.rstrip("\n")
        if line and not line.startswith("#"):
            name, amount = line.split(",")
            yield (name.strip(), float(amount))


def large_orders(orders, minimum):
    for name, amount in orders:
        if amount >= minimum:
            yield (name, amount)


def total(orders):
    return sum(amount for name, amount in orders)


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
