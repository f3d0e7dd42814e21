# right: strips in two steps, and 0.0 to start the total
def parse_orders(lines):
    for line in lines:
        line = line.rstrip("\n").strip()
        if len(line) == 0:
            pass
        elif line.startswith("#"):
            pass
        else:
            who, how_much = line.split(",")
            yield (who.strip(), float(how_much))


def large_orders(orders, minimum):
    for who, how_much in orders:
        if how_much >= minimum:
            yield who, how_much


def total(orders):
    sum_so_far = 0.0
    for order in orders:
        sum_so_far = sum_so_far + order[1]
    return sum_so_far


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
