# wrong: makes a list of all the lines before it yields anything
# fails: parse_orders() takes one line at a time
# says: read 200 of the 200 lines
def parse_orders(lines):
    lines = list(lines)
    for line in lines:
        line = line.strip()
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
