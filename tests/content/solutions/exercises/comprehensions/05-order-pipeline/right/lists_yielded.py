# right: each order as a list of two, and a helper for one line
def parse_line(line):
    name, amount = line.split(",")
    return [name.strip(), float(amount)]


def parse_orders(lines):
    for line in lines:
        if line.strip() != "" and not line.strip().startswith("#"):
            yield parse_line(line.strip())


def large_orders(orders, minimum):
    for order in orders:
        if not order[1] < minimum:
            yield order


def total(orders):
    amounts = [order[1] for order in orders]
    return sum(amounts)


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
