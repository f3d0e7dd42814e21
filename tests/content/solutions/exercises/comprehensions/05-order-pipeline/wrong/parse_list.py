# wrong: parse_orders() builds a list and returns it
# fails: parse_orders() and large_orders() are generator functions
# says: parse_orders() is not a generator function
def parse_orders(lines):
    orders = []
    for line in lines:
        line = line.strip()
        if line and not line.startswith("#"):
            name, amount = line.split(",")
            orders.append((name.strip(), float(amount)))
    return orders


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
